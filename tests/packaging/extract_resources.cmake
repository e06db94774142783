# Writes every resource of the Windows executable EXECUTABLE into FOLDER, a
# file each, named TYPE_NAME_LANGUAGE.bin, for the field-by-field reading
# of the resource tests (ResFile::ReadFolder). Needs WRESTOOL (icoutils).
function(extract_resources executable folder)
  execute_process(COMMAND "${WRESTOOL}" -l "${executable}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wrestool could not read ${executable}")
  endif()
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "--type=([0-9]+) --name=([0-9]+) --language=([0-9]+)")
      message(FATAL_ERROR "a resource without numeric type and name: ${line}")
    endif()
    execute_process(
      COMMAND "${WRESTOOL}" -x --raw --type=${CMAKE_MATCH_1}
        --name=${CMAKE_MATCH_2} --language=${CMAKE_MATCH_3}
        -o "${folder}/${CMAKE_MATCH_1}_${CMAKE_MATCH_2}_${CMAKE_MATCH_3}.bin"
        "${executable}"
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "wrestool could not extract ${line}")
    endif()
  endforeach()
endfunction()
