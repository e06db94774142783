# The flags Debian builds its own packages with, every hardening feature on,
# as dpkg-buildflags gives them for this source folder (it maps the folder's
# path to "." in the debugging information). They start the tree's compiler
# and linker flags; CMake reads these only when a tree is first configured,
# so include this before project().
if(NOT BREVALON_DEBIAN_BUILD_FLAGS)
  return()
endif()

find_program(BREVALON_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT BREVALON_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags not found (Debian package dpkg-dev): "
    "the Debian package is built with Debian's flags")
endif()

# Prints the value of one of Debian's flag variables into `variable`.
function(brevalon_debian_flags variable name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${BREVALON_DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

# CMake has no preprocessor flags of its own: they go in front of the
# compiler's.
brevalon_debian_flags(preprocessor CPPFLAGS)
brevalon_debian_flags(compiler CXXFLAGS)
brevalon_debian_flags(linker LDFLAGS)
set(CMAKE_CXX_FLAGS_INIT "${preprocessor} ${compiler}")
foreach(kind IN ITEMS EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "${linker}")
endforeach()
