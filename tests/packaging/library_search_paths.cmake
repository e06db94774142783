# Fails if an ELF binary in the given folders searches for libraries in an
# empty or relative folder: the dynamic loader reads an empty RUNPATH or
# RPATH entry as the current directory, and a relative one (including
# $ORIGIN) as a folder that moves with the binary, so either lets a library
# planted there be loaded in place of the system's.
#
# cmake -DREADELF=... -DFOLDERS=<folder>[;<folder>...]
#       -P library_search_paths.cmake
set(checked 0)
set(faults "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB candidates LIST_DIRECTORIES false "${folder}/*")
  foreach(file IN LISTS candidates)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    execute_process(COMMAND "${READELF}" -d "${file}"
      OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "readelf could not read ${file}")
    endif()
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" tags
      "${dynamic}")
    foreach(tag IN LISTS tags)
      string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${tag}")
      # An entry, at the start or after a ":", is bad if it is empty (the
      # string ends or another ":" follows) or does not start with "/".
      if(path MATCHES "(^|:)($|:|[^/:])")
        list(APPEND faults "${file}: [${path}]")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no ELF binary found in ${FOLDERS}")
endif()
if(faults)
  list(REMOVE_DUPLICATES faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "empty or relative library search path entries:\n  "
    "${faults}")
endif()
message(STATUS "${checked} binaries search absolute folders only")
