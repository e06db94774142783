# Registering the Qt Test programs of the windows and the application shell,
# which link the window tests' support (tests/ui/support). Each run goes on
# Qt's offscreen platform, with the label `window`, and, where
# BREVALON_TEST_WAYLAND is on, once more in a Wayland session of its own
# (weston, through the private desktop session), with the label `wayland`.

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
    # Each run has a compositor of its own, which gives its keyboard to the
    # test's windows alone. Still, each runs alone: the compositor activates
    # a window a moment after it maps it, and on a machine that other tests
    # load, a key the test presses can come before that moment and go
    # astray. Skipped, with the reason, where weston cannot start.
    brevalon_add_test(${name}_wayland LABELS wayland
      COMMAND ${BREVALON_DESKTOP_SESSION} --wayland --
        $<TARGET_FILE:${arg_PROGRAM}>)
    set_tests_properties(${name}_wayland PROPERTIES
      ENVIRONMENT "${wayland}"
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
