# Registering the Qt Test programs of the windows and the application shell,
# which link the window tests' support (tests/ui/support).

# Builds the window test program `program` from the sources.
# brevalon_add_qt_test_program(program SOURCES source...)
function(brevalon_add_qt_test_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE
    brevalon_window_test_support brevalon_project_options)
endfunction()

# Runs the window test program `program` on the offscreen platform as the
# test `name`, with the environment settings (VAR=value) given.
# brevalon_add_qt_test_run(name PROGRAM program [ENVIRONMENT setting...])
function(brevalon_add_qt_test_run name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "ENVIRONMENT")
  add_test(NAME ${name} COMMAND ${arg_PROGRAM})
  set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# Both: the program `name`, run as the test `name`.
# brevalon_add_qt_test(name SOURCES source... [ENVIRONMENT setting...])
function(brevalon_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;ENVIRONMENT")
  brevalon_add_qt_test_program(${name} SOURCES ${arg_SOURCES})
  brevalon_add_qt_test_run(${name} PROGRAM ${name}
    ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()
