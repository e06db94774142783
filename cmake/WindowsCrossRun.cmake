# In the Windows cross build (cmake/mingw-w64-x86_64.cmake), the programs the
# build runs (the artwork generator, the icon embedder, GoogleTest's test
# listing) and the tests run under Wine, through build-tree/wine_run: the
# build's own Wine prefix, with the folders of the DLLs they need on their
# PATH. BREVALON_WINDOWS_DLL_FOLDERS names those folders: Qt's and the MinGW
# runtime's.
if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
  return()
endif()

# The runtime DLLs of the compiler that builds the program: libstdc++ and
# libgcc beside it, libwinpthread in the MinGW sysroot.
set(BREVALON_WINDOWS_DLL_FOLDERS "")
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "the compiler does not know where ${dll} is")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  get_filename_component(folder "${folder}" REALPATH)
  list(APPEND BREVALON_WINDOWS_DLL_FOLDERS "${folder}")
endforeach()
# The DLLs of the libraries the build looks up (Qt): each prefix's bin.
foreach(prefix IN LISTS CMAKE_FIND_ROOT_PATH)
  if(IS_DIRECTORY "${prefix}/bin")
    list(APPEND BREVALON_WINDOWS_DLL_FOLDERS "${prefix}/bin")
  endif()
endforeach()
list(REMOVE_DUPLICATES BREVALON_WINDOWS_DLL_FOLDERS)

find_program(BREVALON_WINE wine)
if(NOT BREVALON_WINE)
  message(FATAL_ERROR "wine not found (Debian packages wine, wine64): the "
    "Windows build runs its tools and tests under it")
endif()

list(JOIN BREVALON_WINDOWS_DLL_FOLDERS "\" \"" dll_folders)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine_run CONTENT
"#!/bin/sh
# Runs a program of this build under Wine (see tools/wine/wine_run).
exec \"@PROJECT_SOURCE_DIR@/tools/wine/wine_run\" \"@CMAKE_BINARY_DIR@/wine\" \\
  \"@dll_folders@\" -- \"$@\"
" @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/wine_run
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine_run)
# The build's Wine prefix is made now, not by the first of the build's tools
# that runs in it while the others wait.
execute_process(COMMAND ${CMAKE_BINARY_DIR}/wine_run cmd /c exit 0
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Wine could not set up the build's prefix "
    "(${CMAKE_BINARY_DIR}/wine)")
endif()

# GoogleTest's test programs list their tests when CTest first runs them
# rather than right after each link, so that a build waits on Wine less.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
