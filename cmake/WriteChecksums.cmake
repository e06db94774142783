# Writes SHA256SUMS beside the packages: one line a package, its SHA-256 and
# its name, as `sha256sum` writes them, so that `sha256sum -c SHA256SUMS`
# beside a download checks it.
#   cmake -DFILES=<package>|<package>... -P WriteChecksums.cmake
# CPack runs it after packing (CPACK_POST_BUILD_SCRIPTS), with its own list of
# the packages it made, which it then moves to its package folder.
cmake_minimum_required(VERSION 3.25)
if(DEFINED CPACK_PACKAGE_FILES)
  set(FILES "${CPACK_PACKAGE_FILES}")
  set(folder "${CPACK_PACKAGE_DIRECTORY}")
else()
  string(REPLACE "|" ";" FILES "${FILES}")
  list(GET FILES 0 first)
  get_filename_component(folder "${first}" DIRECTORY)
endif()
if(NOT FILES)
  message(FATAL_ERROR "no packages to write the checksums of")
endif()

set(lines "")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" sum)
  get_filename_component(name "${file}" NAME)
  string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${lines}")
message(STATUS "Checksums: ${folder}/SHA256SUMS")
