# Lays out the Windows program as it ships, in STAGE: the program, the Qt
# plugins in their folders, and every DLL these import, found in the given
# folders and followed through the DLLs' own imports; then strips them all.
# A DLL found in none of the folders is one of Windows' own (KERNEL32,
# USER32, api-ms-win-*...), which every Windows machine has. Writes the
# installer's lists of the files to install and to remove.
#
# cmake -DPROGRAM=<brevalon.exe> -DPLUGINS=<folder>=<plugin.dll>|...
#       -DDLL_FOLDERS=<folder>|... -DOBJDUMP=... -DSTRIP=... -DSTAGE=<folder>
#       -DINSTALL_LIST=<.nsh> -DREMOVAL_LIST=<.nsh> -P stage.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")
string(REPLACE "|" ";" DLL_FOLDERS "${DLL_FOLDERS}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")

# Files in the stage, relative to it, and those whose imports are still to
# be read.
get_filename_component(program_name "${PROGRAM}" NAME)
file(COPY "${PROGRAM}" DESTINATION "${STAGE}")
set(staged "${program_name}")
set(unread "${program_name}")
foreach(plugin IN LISTS PLUGINS)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${plugin}")
  get_filename_component(name "${CMAKE_MATCH_2}" NAME)
  file(COPY "${CMAKE_MATCH_2}" DESTINATION "${STAGE}/${CMAKE_MATCH_1}")
  list(APPEND staged "${CMAKE_MATCH_1}/${name}")
  list(APPEND unread "${CMAKE_MATCH_1}/${name}")
endforeach()

# Windows matches DLL names without regard to case.
set(shipped_dlls "")
set(system_dlls "")
while(unread)
  list(POP_FRONT unread file)
  execute_process(COMMAND "${OBJDUMP}" -p "${STAGE}/${file}"
    OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" key)
    if(key IN_LIST shipped_dlls OR key IN_LIST system_dlls)
      continue()
    endif()
    set(found "")
    foreach(folder IN LISTS DLL_FOLDERS)
      if(EXISTS "${folder}/${dll}")
        set(found "${folder}/${dll}")
        break()
      endif()
    endforeach()
    if(found)
      file(COPY "${found}" DESTINATION "${STAGE}")
      list(APPEND shipped_dlls "${key}")
      list(APPEND staged "${dll}")
      list(APPEND unread "${dll}")
    else()
      list(APPEND system_dlls "${key}")
    endif()
  endforeach()
endwhile()

foreach(file IN LISTS staged)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${STAGE}/${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${STRIP} could not strip ${file}")
  endif()
endforeach()

# The installer installs exactly these files and its uninstaller removes
# exactly these, then the folders if nothing else is left in them.
list(SORT staged)
set(install_lines "")
set(removal_lines "")
set(folders "")
foreach(file IN LISTS staged)
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  set(target "$INSTDIR")
  if(folder)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    set(target "$INSTDIR\\${windows_folder}")
    list(APPEND folders "${windows_folder}")
  endif()
  string(APPEND install_lines "SetOutPath \"${target}\"\n"
    "File \"${STAGE}/${file}\"\n")
  string(APPEND removal_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  string(APPEND removal_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE "${INSTALL_LIST}" "${install_lines}SetOutPath \"$INSTDIR\"\n")
file(WRITE "${REMOVAL_LIST}" "${removal_lines}")

list(JOIN staged ", " staged)
list(JOIN system_dlls ", " system_dlls)
message(STATUS "Staged: ${staged}")
message(STATUS "Left to Windows: ${system_dlls}")
