# Registering the Qt Test programs of the windows and the application shell,
# which link the window tests' support (tests/ui/support). Each run goes on
# Qt's offscreen platform, with the label `window`, and, where
# BREVALON_TEST_WAYLAND is on, once more in a Wayland session (weston, a
# private desktop of tools/desktop/), with the label `wayland`.

# The Wayland runs share one Wayland session (weston), started before the
# first and ended after the last, and go one at a time: the compositor gives
# its keyboard to one window, and it activates a window a moment after it
# maps it, which a test waits for. A compositor of each run's own, started
# just before it, made the runs miss keys now and then. Skipped, with the
# reason, where weston is missing. The desktop ends with CTest at the
# latest, however CTest ends.
if(BREVALON_TEST_WAYLAND)
  set(brevalon_wayland_state ${PROJECT_BINARY_DIR}/wayland-desktop)
  brevalon_add_test(wayland_desktop_start LABELS wayland
    COMMAND ${BREVALON_DESKTOP_SESSION} start ${brevalon_wayland_state}
      --wayland)
  brevalon_add_test(wayland_desktop_stop LABELS wayland
    COMMAND ${BREVALON_DESKTOP_SESSION} stop ${brevalon_wayland_state})
  set_tests_properties(wayland_desktop_start PROPERTIES
    FIXTURES_SETUP wayland_desktop SKIP_RETURN_CODE 77)
  set_tests_properties(wayland_desktop_stop PROPERTIES
    FIXTURES_CLEANUP wayland_desktop)
endif()

# Builds the window test program `program` from the sources.
# brevalon_add_qt_test_program(program SOURCES source...)
function(brevalon_add_qt_test_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE
    brevalon_window_test_support brevalon_project_options)
endfunction()

# Runs the window test program `program` as the test `name`, with the
# environment settings (VAR=value) given.
# brevalon_add_qt_test_run(name PROGRAM program [ENVIRONMENT setting...])
function(brevalon_add_qt_test_run name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "ENVIRONMENT")
  set(offscreen QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  set(wayland QT_QPA_PLATFORM=wayland ${arg_ENVIRONMENT})
  brevalon_add_test(${name} LABELS window COMMAND ${arg_PROGRAM})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${offscreen}")
  if(BREVALON_TEST_WAYLAND)
    brevalon_add_test(${name}_wayland LABELS wayland
      COMMAND ${BREVALON_DESKTOP_SESSION} join ${brevalon_wayland_state} --
        $<TARGET_FILE:${arg_PROGRAM}>)
    set_tests_properties(${name}_wayland PROPERTIES
      ENVIRONMENT "${wayland}"
      FIXTURES_REQUIRED wayland_desktop
      RUN_SERIAL ON
      SKIP_RETURN_CODE 77)
  endif()
endfunction()

# Both: the program `name`, run as the test `name`.
# brevalon_add_qt_test(name SOURCES source... [ENVIRONMENT setting...])
function(brevalon_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;ENVIRONMENT")
  brevalon_add_qt_test_program(${name} SOURCES ${arg_SOURCES})
  brevalon_add_qt_test_run(${name} PROGRAM ${name}
    ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()
