# Runs the artwork generator into an empty folder and requires every file it
# writes to equal the committed one, byte for byte.
#
# cmake -DGENERATOR=... -DCOMMITTED=<resources folder> -DOUTPUT=<scratch>
#       [-DEMULATOR=<what runs the generator in a cross build>]
#       -P regenerate_artwork.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the artwork generator failed: ${status}")
endif()

file(GLOB_RECURSE made RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(SORT made)
# Guards against a generator that silently writes nothing.
set(expected background.bmp brevalon.ico brevalon-icon-image.bin
  installer-side.bmp)
foreach(size IN ITEMS 16 32 48 64 128 256)
  list(APPEND expected icons/brevalon-${size}.png)
endforeach()
list(SORT expected)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "the generator wrote\n  ${made}\nexpected\n  ${expected}")
endif()

set(stale "")
foreach(file IN LISTS made)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files
      "${OUTPUT}/${file}" "${COMMITTED}/${file}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${file}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "committed artwork differs from the generator's: "
    "${stale}\nRun `cmake --build <build> --target brevalon_update_artwork` "
    "and commit the result, or find what made the generator's output change "
    "(a new Qt, libpng or zlib may draw or compress a little differently).")
endif()
list(LENGTH made count)
message(STATUS "all ${count} artwork files regenerate identically")
