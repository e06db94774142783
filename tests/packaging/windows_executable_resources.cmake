# Reads the resources of a Windows executable back with icoutils' wrestool:
# a second, independent reader that sees what Windows would, and the icon
# and the manifest round-trip unchanged. The executable is a stub linked
# from the compiled resource script, or the built program itself; from the
# program, every resource is also written to EXTRACT_TO as
# TYPE_NAME_LANGUAGE.bin, for the field-by-field reading of
# windows_resource_test.
#
# cmake -DOBJECT=<resources as COFF object> -DLD=... -DWRESTOOL=...
#       -DICON_IMAGE=<brevalon-icon-image.bin> -DMANIFEST=<.manifest>
#       -DWORK=<scratch> -P windows_executable_resources.cmake
# cmake -DEXECUTABLE=<brevalon.exe> -DEXTRACT_TO=<folder> -DWRESTOOL=...
#       -DICON_IMAGE=<brevalon-icon-image.bin> -DMANIFEST=<.manifest>
#       -DWORK=<scratch> -P windows_executable_resources.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(NOT EXECUTABLE)
  # No code at all: the entry point is irrelevant to the resource section.
  set(EXECUTABLE "${WORK}/stub.exe")
  execute_process(
    COMMAND "${LD}" --subsystem windows -e 0 -o "${EXECUTABLE}" "${OBJECT}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "linking the stub executable failed:\n${errors}")
  endif()
endif()

execute_process(COMMAND "${WRESTOOL}" -l "${EXECUTABLE}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wrestool could not read the executable")
endif()
# Offsets depend on the linker; types, names, languages and sizes do not.
string(REGEX REPLACE "offset=0x[0-9a-f]+ " "" listing "${listing}")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(expected
  "--type=3 --name=30001 --language=0 \\[type=icon size=2216\\]"
  "--type=14 --name=1 --language=0 \\[type=group_icon size=20\\]"
  "--type=16 --name=1 --language=1033 \\[type=version size=[0-9]+\\]"
  "--type=24 --name=1 --language=0 \\[size=[0-9]+\\]")
list(LENGTH lines count)
foreach(pattern IN LISTS expected)
  list(FILTER lines EXCLUDE REGEX "^${pattern}$")
endforeach()
list(LENGTH lines unexpected)
if(NOT count EQUAL 4 OR unexpected GREATER 0)
  message(FATAL_ERROR "expected the icon image, its group, the version "
    "block and the manifest, found:\n${listing}")
endif()

# Fails unless resource NAME of TYPE is the file EXPECTED, byte for byte.
function(expect_resource type name expected)
  set(extracted "${WORK}/${type}_${name}.bin")
  execute_process(
    COMMAND "${WRESTOOL}" -x --raw --type=${type} --name=${name}
      -o "${extracted}" "${EXECUTABLE}"
    RESULT_VARIABLE status)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${extracted}" "${expected}"
    RESULT_VARIABLE differs)
  if(NOT status EQUAL 0 OR NOT differs EQUAL 0)
    message(FATAL_ERROR "resource ${name} of type ${type} differs from "
      "${expected}")
  endif()
endfunction()
expect_resource(3 30001 "${ICON_IMAGE}")
expect_resource(24 1 "${MANIFEST}")

if(EXTRACT_TO)
  include(${CMAKE_CURRENT_LIST_DIR}/extract_resources.cmake)
  extract_resources("${EXECUTABLE}" "${EXTRACT_TO}")
endif()
