# Read by CPack once for each generator, before it packs
# (CPACK_PROJECT_CONFIG_FILE): each package's file name and layout, and what
# keeps its bytes the same wherever and whenever it is made.

# The source's time, which the tree was configured with
# (cmake/SourceDateEpoch.cmake), not the packing's: the ZIP generator dates
# every entry by SOURCE_DATE_EPOCH in its environment, and stage.cmake dates
# the staged files, whose times the installer keeps, by it.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_BREVALON_SOURCE_DATE_EPOCH}")
# A zip entry states its time twice: in seconds since 1970, and as an
# MS-DOS date and time, which libarchive writes in the local time zone of
# the machine that packs. In UTC, every machine writes the same.
set(ENV{TZ} UTC)

if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_BREVALON_ZIP_NAME})
  # One folder, named after the program, which a user unzips and runs the
  # program from.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /${CPACK_PACKAGE_NAME})
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_BREVALON_INSTALLER_NAME})
endif()
