# Installs the build into a scratch staging folder, as a package build does
# (DESTDIR with the prefix /usr), and requires the program, its desktop entry,
# its AppStream metainfo, its icon at every theme size, its manual page and
# its copyright and changelog to land where the desktop, man and Debian look
# for them.
#
# cmake -DBUILD_DIR=... -DSTAGE=<scratch> -DAPP_ID=... -DICONS=<folder>
#       -P install_layout.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${STAGE}"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(root "${STAGE}/usr")
set(missing "")
macro(require path)
  if(NOT EXISTS "${root}/${path}")
    list(APPEND missing "${path}")
  endif()
endmacro()

require(bin/brevalon)
require(share/applications/${APP_ID}.desktop)
require(share/metainfo/${APP_ID}.metainfo.xml)
require(share/man/man1/brevalon.1.gz)
require(share/doc/brevalon/copyright)
require(share/doc/brevalon/changelog.gz)
foreach(size IN ITEMS 16 32 48 64 128 256)
  set(icon share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  require(${icon})
  if(EXISTS "${root}/${icon}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
      "${root}/${icon}" "${ICONS}/brevalon-${size}.png" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "${icon} is not the ${size} px icon")
    endif()
  endif()
endforeach()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "not installed under ${root}:\n  ${missing}\n${log}")
endif()

# The entry must start the installed program and name the installed icon.
file(STRINGS "${root}/share/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
file(STRINGS "${root}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=brevalon" OR NOT icon STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "desktop entry lines: '${exec}', '${icon}'")
endif()
