# Lays out the Windows program as it ships, in STAGE: the program, the Qt
# plugins in their folders, and every DLL these import, found in the given
# folders and followed through the DLLs' own imports; then strips them all,
# with the source's time (SOURCE_DATE_EPOCH) in their headers and as their
# modification time, which the installer keeps.
# A DLL found in none of the folders is one of Windows' own (KERNEL32,
# USER32...), which every Windows machine has. Writes the installer's lists
# of the files to install and to remove.
#
# cmake -DPROGRAM=<brevalon.exe> -DPLUGINS=<folder>=<plugin.dll>|...
#       -DDLL_FOLDERS=<folder>|... -DOBJDUMP=... -DSTRIP=... -DSTAGE=<folder>
#       -DSOURCE_DATE_EPOCH=<seconds> -DINSTALL_LIST=<.nsh>
#       -DREMOVAL_LIST=<.nsh> -P stage.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")
string(REPLACE "|" ";" DLL_FOLDERS "${DLL_FOLDERS}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")

# Files in the stage, relative to it. The imports are read from the staged
# copies, in folders that hold no DLL yet: CMake looks in the importing
# file's own folder first.
get_filename_component(program_name "${PROGRAM}" NAME)
file(COPY "${PROGRAM}" DESTINATION "${STAGE}")
set(staged "${program_name}")
set(plugin_files "")
foreach(plugin IN LISTS PLUGINS)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${plugin}")
  get_filename_component(name "${CMAKE_MATCH_2}" NAME)
  file(COPY "${CMAKE_MATCH_2}" DESTINATION "${STAGE}/${CMAKE_MATCH_1}")
  list(APPEND staged "${CMAKE_MATCH_1}/${name}")
  list(APPEND plugin_files "${STAGE}/${CMAKE_MATCH_1}/${name}")
endforeach()

# Windows matches DLL names without regard to case. CMake looks an import up
# by its name in lowercase (Debian 12's CMake) or as the importer writes it
# (Debian 13's), either of which can miss the file's own spelling on this
# case-sensitive file system (Qt6Core.dll). It looks in a folder of links
# instead, one to each DLL of the folders under both names; where two
# folders hold a DLL of one name, the link is to the first one's.
set(dll_links "${STAGE}.dll-links")
file(REMOVE_RECURSE "${dll_links}")
file(MAKE_DIRECTORY "${dll_links}")
foreach(folder IN LISTS DLL_FOLDERS)
  file(GLOB dlls LIST_DIRECTORIES false "${folder}/*.[dD][lL][lL]")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lowercase)
    foreach(link IN ITEMS "${name}" "${lowercase}")
      if(NOT EXISTS "${dll_links}/${link}")
        file(CREATE_LINK "${dll}" "${dll_links}/${link}" SYMBOLIC)
      endif()
    endforeach()
  endforeach()
endforeach()

# The API sets (api-ms-win-*, ext-ms-*) are names the Windows loader maps
# onto its own DLLs, never files that a folder could hold.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${STAGE}/${program_name}"
  MODULES ${plugin_files}
  DIRECTORIES "${dll_links}"
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR shipped_dlls
  UNRESOLVED_DEPENDENCIES_VAR system_dlls
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(conflicting_FILENAMES)
  message(FATAL_ERROR "DLLs of one name found in two places: "
    "${conflicting_FILENAMES}")
endif()
foreach(link IN LISTS shipped_dlls)
  file(READ_SYMLINK "${link}" dll)
  get_filename_component(name "${dll}" NAME)
  if(NOT name IN_LIST staged)
    file(COPY "${dll}" DESTINATION "${STAGE}")
    list(APPEND staged "${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${dll_links}")

# strip writes the time of SOURCE_DATE_EPOCH into the header of what it
# writes, where it would write its own.
set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
foreach(file IN LISTS staged)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${STAGE}/${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${STRIP} could not strip ${file}")
  endif()
  execute_process(COMMAND touch --date=@${SOURCE_DATE_EPOCH}
      "${STAGE}/${file}"
    COMMAND_ERROR_IS_FATAL ANY)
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
