# Read by CPack once it has installed the program and its Qt plugins into a
# generator's folder, before it packs them (CPACK_PRE_BUILD_SCRIPTS): lays
# the Windows program out as it ships. It adds every DLL these import,
# found in the build's DLL folders and followed through the DLLs' own
# imports; then strips them all, with the source's time
# (SOURCE_DATE_EPOCH) in their headers and as their modification time, which
# the installer keeps. A DLL found in none of the folders is one of Windows'
# own (KERNEL32, USER32...), which every Windows machine has.
# For the installer it also writes, beside the folder, the lists of the
# files to install and to remove, and the wizard's picture, dated by the
# source too (NSIS.template.in).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" dll_folders "${CPACK_BREVALON_DLL_FOLDERS}")
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\": the staged files "
    "are dated by it (cpack_environment.cmake)")
endif()
# The zip's folder lies below CPack's (cpack_environment.cmake); the
# installer's is CPack's own, where the prefix is "/".
string(REGEX REPLACE "/$" "" prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(stage "${CPACK_TEMPORARY_DIRECTORY}${prefix}")

# Files in the stage, relative to it: the program at the top, the plugins
# in their folders.
file(GLOB programs RELATIVE "${stage}" "${stage}/*.exe")
file(GLOB plugins RELATIVE "${stage}" "${stage}/*/*.dll")
if(NOT programs OR NOT plugins)
  message(FATAL_ERROR "${stage} holds no program or no plugins: CPack "
    "installed \"${programs}\" and \"${plugins}\"")
endif()
set(staged ${programs} ${plugins})

# Windows matches DLL names without regard to case, and so does CMake: it
# looks an import up by its name in lowercase, which on this case-sensitive
# file system misses Qt6Core.dll, and then reads the DLL it found by the
# name the import spells. It looks in a folder of links instead, one to
# each DLL of the folders under each of the two names; where two folders
# hold a DLL of one name, the links are to the first one's.
set(dll_links "${CPACK_TOPLEVEL_DIRECTORY}/dll-links")
file(REMOVE_RECURSE "${dll_links}")
file(MAKE_DIRECTORY "${dll_links}")
foreach(folder IN LISTS dll_folders)
  file(GLOB dlls LIST_DIRECTORIES false "${folder}/*.[dD][lL][lL]")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lowercase)
    if(NOT EXISTS "${dll_links}/${lowercase}")
      file(CREATE_LINK "${dll}" "${dll_links}/${lowercase}" SYMBOLIC)
      if(NOT name STREQUAL lowercase)
        file(CREATE_LINK "${dll}" "${dll_links}/${name}" SYMBOLIC)
      endif()
    endif()
  endforeach()
endforeach()

# The imports are read from the staged copies, in folders that hold no DLL
# yet: CMake looks in the importing file's own folder first. The API sets
# (api-ms-win-*, ext-ms-*) are names the Windows loader maps onto its own
# DLLs, never files that a folder could hold.
set(plugin_paths "")
foreach(plugin IN LISTS plugins)
  list(APPEND plugin_paths "${stage}/${plugin}")
endforeach()
list(TRANSFORM programs PREPEND "${stage}/" OUTPUT_VARIABLE program_paths)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${CPACK_BREVALON_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${program_paths}
  MODULES ${plugin_paths}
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
  file(COPY "${dll}" DESTINATION "${stage}")
  list(APPEND staged "${name}")
endforeach()
file(REMOVE_RECURSE "${dll_links}")

function(date_by_source file)
  execute_process(COMMAND touch --date=@${epoch} "${file}"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# strip writes the time of SOURCE_DATE_EPOCH into the header of what it
# writes, where it would write its own. Each file gets the same mode,
# whatever the mode of the file it was copied from: the zip states it.
foreach(file IN LISTS staged)
  execute_process(COMMAND "${CPACK_BREVALON_STRIP}" --strip-unneeded
      "${stage}/${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CPACK_BREVALON_STRIP} could not strip ${file}")
  endif()
  file(CHMOD "${stage}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  date_by_source("${stage}/${file}")
endforeach()

list(SORT staged)
list(JOIN staged ", " staged_text)
list(JOIN system_dlls ", " system_text)
message(STATUS "Staged: ${staged_text}")
message(STATUS "Left to Windows: ${system_text}")
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()

# The installer installs exactly these files and its uninstaller removes
# exactly these, then the folders if nothing else is left in them.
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
    "File \"${stage}/${file}\"\n")
  string(APPEND removal_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  string(APPEND removal_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/install_files.nsh"
  "${install_lines}SetOutPath \"$INSTDIR\"\n")
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/remove_files.nsh" "${removal_lines}")

# The wizard's picture: NSIS keeps the time of the file it packs, and the
# source's copy has the time of its checkout.
file(COPY_FILE "${CPACK_BREVALON_SIDE_PICTURE}"
  "${CPACK_TOPLEVEL_DIRECTORY}/installer-side.bmp")
date_by_source("${CPACK_TOPLEVEL_DIRECTORY}/installer-side.bmp")
