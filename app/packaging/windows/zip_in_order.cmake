# Read by CPack once it has made a zip, before the checksums are written
# (CPACK_POST_BUILD_SCRIPTS): puts its entries in the order of their names,
# each owned by user and group 0 (zip_in_order.py), which CPack's ZIP
# generator leaves to the file system and to the user who packs. Nothing
# else of the zip changes.
cmake_minimum_required(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    execute_process(
      COMMAND "${CPACK_BREVALON_PYTHON}"
        "${CMAKE_CURRENT_LIST_DIR}/zip_in_order.py" "${package}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
