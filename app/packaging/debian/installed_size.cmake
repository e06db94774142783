# Read by CPack once it has made the Debian package, before the checksums
# are written (CPACK_POST_BUILD_SCRIPTS): states the package's Installed-Size
# as Debian's own dpkg-gencontrol counts it, so that the package is the same
# bytes on whatever file system it is built.
#
# CPack adds up the sizes of everything it packs, its folders' too, and a
# folder's size is its file system's business: 4 KiB on ext4, a few bytes an
# entry on tmpfs. dpkg-gencontrol counts each regular file and symlink by its
# size in KiB, rounded up, and every other object as 1 KiB: each folder, the
# package's top folder among them. CPack has no setting for the field, so
# this writes it into the package's control member afterwards and leaves
# every other byte as CPack made it:
#   - the size is counted on the package's own files, unpacked (CPack packs
#     every file whole, never as a hard link to another);
#   - the control member is packed again as CPack packs it: a GNU tar of the
#     same entries in the same order, root's, dated SOURCE_DATE_EPOCH,
#     compressed by gzip without a name or time. Packing CPack's own control
#     that way first must give CPack's member byte for byte, or nothing is
#     changed;
#   - the ar archive keeps CPack's headers, the control member's with its
#     new size.
cmake_minimum_required(VERSION 3.25)

find_program(BREVALON_TAR tar REQUIRED)
find_program(BREVALON_GZIP gzip REQUIRED)
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\": CPack dates the "
    "package by it (cpack_environment.cmake), and so does this")
endif()

function(fail deb what)
  message(FATAL_ERROR "${deb}: ${what}")
endfunction()

# Reads the ar archive's members: their names in order into `names`, and for
# each NAME, its 60-byte header (text, as all of it is) into header_NAME and
# its size into size_NAME, in the caller's scope.
function(read_members deb)
  file(SIZE "${deb}" total)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    fail("${deb}" "not an ar archive")
  endif()
  set(names "")
  set(offset 8)
  while(offset LESS total)
    # The name in bytes 0 to 15, the size in 48 to 57, both padded with
    # blanks, and "`\n" at the end.
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 0 16 name)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${name}" name)
    string(STRIP "${size}" size)
    if(NOT header MATCHES "`\n$" OR NOT name MATCHES "^[A-Za-z0-9._-]+$"
       OR NOT size MATCHES "^[0-9]+$")
      fail("${deb}" "no member header at byte ${offset}")
    endif()
    list(APPEND names "${name}")
    set(header_${name} "${header}" PARENT_SCOPE)
    set(size_${name} "${size}" PARENT_SCOPE)
    # Each member starts on an even byte.
    math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
  endwhile()
  set(names "${names}" PARENT_SCOPE)
endfunction()

# Installed-Size of the files unpacked into `folder`, into `variable`.
function(count_installed_size variable folder)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${folder}/*")
  set(kib 1) # the package's top folder
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
      file(READ_SYMLINK "${entry}" target)
      string(LENGTH "${target}" bytes)
    elseif(IS_DIRECTORY "${entry}")
      math(EXPR kib "${kib} + 1")
      continue()
    else()
      file(SIZE "${entry}" bytes)
    endif()
    math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
  endforeach()
  set(${variable} ${kib} PARENT_SCOPE)
endfunction()

# Packs the files `entries` of `folder`, in that order, into the gzip tar
# `output` as CPack packs a control member.
function(pack_control_member output folder)
  execute_process(
    COMMAND ${BREVALON_TAR} --create --format=gnu --blocking-factor=1
      --owner=root:0 --group=root:0 --mtime=@${epoch} --no-recursion
      --directory=${folder} --file=- ${ARGN}
    COMMAND ${BREVALON_GZIP} --no-name --stdout
    OUTPUT_FILE "${output}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packing ${output} failed: ${status}")
  endif()
endfunction()

function(state_installed_size deb work)
  read_members("${deb}")
  if(NOT names MATCHES "^debian-binary;control\\.tar\\.gz;data\\.tar\\.[a-z]+$")
    fail("${deb}" "members ${names}, not debian-binary, control.tar.gz and "
      "data.tar.*")
  endif()
  list(GET names 2 data)

  file(REMOVE_RECURSE "${work}")
  file(ARCHIVE_EXTRACT INPUT "${deb}" DESTINATION "${work}/members")
  foreach(name IN LISTS names)
    file(SIZE "${work}/members/${name}" size)
    if(NOT size EQUAL size_${name})
      fail("${deb}" "${name} unpacks to ${size} bytes, not ${size_${name}}")
    endif()
  endforeach()

  file(ARCHIVE_EXTRACT INPUT "${work}/members/${data}"
    DESTINATION "${work}/data")
  count_installed_size(kib "${work}/data")

  set(control_member "${work}/members/control.tar.gz")
  execute_process(
    COMMAND ${BREVALON_TAR} --list --gzip --file=${control_member}
    OUTPUT_VARIABLE entries RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("${deb}" "cannot list control.tar.gz")
  endif()
  string(REGEX REPLACE "\n$" "" entries "${entries}")
  string(REPLACE "\n" ";" entries "${entries}")
  file(MAKE_DIRECTORY "${work}/control")
  execute_process(
    COMMAND ${BREVALON_TAR} --extract --same-permissions --gzip
      --file=${control_member} --directory=${work}/control
    COMMAND_ERROR_IS_FATAL ANY)

  pack_control_member("${work}/repacked.tar.gz" "${work}/control" ${entries})
  file(SHA256 "${work}/repacked.tar.gz" repacked)
  file(SHA256 "${control_member}" original)
  if(NOT repacked STREQUAL original)
    fail("${deb}" "${BREVALON_TAR} and ${BREVALON_GZIP} do not pack the "
      "control member as CPack did; its Installed-Size is left as CPack "
      "counted it")
  endif()

  file(READ "${work}/control/control" control)
  if(NOT control MATCHES "\nInstalled-Size: ([0-9]+)\n")
    fail("${deb}" "its control file has no Installed-Size")
  endif()
  set(cpack_kib ${CMAKE_MATCH_1})
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n"
    "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE "${work}/control/control" "${control}")
  pack_control_member("${control_member}" "${work}/control" ${entries})

  # The archive again: CPack's headers and members, with the control
  # member's new size in its header (bytes 48 to 57, padded with blanks).
  file(SIZE "${control_member}" control_size)
  string(LENGTH "${control_size}" digits)
  math(EXPR blanks "10 - ${digits}")
  string(REPEAT " " ${blanks} padding)
  string(SUBSTRING "${header_control.tar.gz}" 0 48 before)
  string(SUBSTRING "${header_control.tar.gz}" 58 2 after)
  set(header_control.tar.gz "${before}${control_size}${padding}${after}")
  set(size_control.tar.gz ${control_size})

  file(WRITE "${work}/pieces/magic" "!<arch>\n")
  file(WRITE "${work}/pieces/pad" "\n")
  set(pieces "${work}/pieces/magic")
  foreach(name IN LISTS names)
    file(WRITE "${work}/pieces/${name}.header" "${header_${name}}")
    list(APPEND pieces "${work}/pieces/${name}.header"
      "${work}/members/${name}")
    math(EXPR odd "${size_${name}} % 2")
    if(odd)
      list(APPEND pieces "${work}/pieces/pad")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${pieces}
    OUTPUT_FILE "${work}/package.deb"
    COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${work}/package.deb" "${deb}")
  file(REMOVE_RECURSE "${work}")
  get_filename_component(name "${deb}" NAME)
  message(STATUS "Installed-Size of ${name}: ${kib} KiB, as Debian counts "
    "it (CPack counted ${cpack_kib}, with its folders' sizes on this file "
    "system)")
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(deb MATCHES "\\.deb$")
    state_installed_size("${deb}" "${CPACK_TOPLEVEL_DIRECTORY}/installed-size")
  endif()
endforeach()
