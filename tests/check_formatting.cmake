# Fails when a tracked C++ source differs from what the committed
# .clang-format makes of it; clang-format's warnings name the places.
#
# cmake -DCLANG_FORMAT=... -DGIT=... -DSOURCE_DIR=... -P check_formatting.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is not installed; it comes with the "
    "Debian package clang-format (scripts/test installs it).")
endif()

# Tracked files only, so build trees and scratch files are never checked.
execute_process(COMMAND ${GIT} ls-files -- "*.h" "*.cpp"
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE sources
  RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "git could not list the tracked sources")
endif()
string(STRIP "${sources}" sources)
string(REPLACE "\n" ";" sources "${sources}")

execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE formatted)
if(NOT formatted EQUAL 0)
  message(FATAL_ERROR "These sources are not formatted; clang-format -i "
    "formats them.")
endif()
