# Extracts the resources of the installer and of the uninstaller it writes
# into EXTRACT_TO/setup and EXTRACT_TO/uninstall, for the field-by-field
# reading of windows_installer_resource_test. The uninstaller is the one a
# silent install writes into a scratch folder; its own silent run, in
# place, then takes that install away again (files, shortcut, Apps &
# features entry).
#
# cmake -DINSTALLER=<setup.exe> -DEMULATOR=<wine_run> -DWRESTOOL=...
#       -DEXTRACT_TO=<folder> -DWORK=<scratch>
#       -P windows_installer_resources.cmake
include(${CMAKE_CURRENT_LIST_DIR}/extract_resources.cmake)

if(NOT EXISTS "${INSTALLER}")
  message(FATAL_ERROR "${INSTALLER} is missing: make the packages first "
    "(cpack --preset windows, after the build)")
endif()
extract_resources("${INSTALLER}" "${EXTRACT_TO}/setup")

# A silent run; run with the program's folder as _?=, the uninstaller works
# there rather than from a copy in the temporary folder, so that it has
# ended when the emulator returns.
function(run_silently program)
  execute_process(COMMAND "${EMULATOR}" "${program}" /S ${ARGN}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} /S ${ARGN} failed (${status})")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(folder "${WORK}/installed")
string(REPLACE "/" "\\" windows_folder "Z:${folder}")
run_silently("${INSTALLER}" "/D=${windows_folder}")
extract_resources("${folder}/uninstall.exe" "${EXTRACT_TO}/uninstall")
run_silently("${folder}/uninstall.exe" "_?=${windows_folder}")
file(REMOVE_RECURSE "${WORK}")
