# Writes SHA256SUMS beside the packages: one line a package, its SHA-256 and
# its name, as `sha256sum` writes them, so that `sha256sum -c SHA256SUMS`
# beside a download checks it.
# CPack runs it after packing (CPACK_POST_BUILD_SCRIPTS), once for each
# generator, with its own list of the packages that generator made, which it
# then moves to its package folder. Where the packages come from several
# generators (CPACK_BREVALON_GENERATORS, in the order they run), the first
# writes the file anew, and each later one adds its packages to the lines
# already there, in place of any line of the same name.
cmake_minimum_required(VERSION 3.25)
if(NOT CPACK_PACKAGE_FILES)
  message(FATAL_ERROR "no packages to write the checksums of")
endif()
set(sums "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")

set(names "")
set(lines "")
foreach(file IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${file}" sum)
  get_filename_component(name "${file}" NAME)
  list(APPEND names "${name}")
  string(APPEND lines "${sum}  ${name}\n")
endforeach()

set(earlier_lines "")
list(FIND CPACK_BREVALON_GENERATORS "${CPACK_GENERATOR}" position)
if(position GREATER 0 AND EXISTS "${sums}")
  file(STRINGS "${sums}" kept_lines)
  foreach(line IN LISTS kept_lines)
    string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
    if(NOT name IN_LIST names)
      string(APPEND earlier_lines "${line}\n")
    endif()
  endforeach()
endif()
file(WRITE "${sums}" "${earlier_lines}${lines}")
message(STATUS "Checksums: ${sums}")
