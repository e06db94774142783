# How the project registers its tests: every test carries a label naming
# the kind of check it is (unit, window, wayland, screen-reader, packaging,
# style, run-command, package, windows, ui_automation, fuzz, cache, rebuild),
# so that `ctest --preset <tree> -L <label>` reruns one kind alone, and the
# environment every test of a tree needs is set here rather than by whoever
# starts CTest.

# Unix desktops only: the window tests once more in a Wayland session, and the
# run command checked as a fresh machine meets it.
include(CMakeDependentOption)
cmake_dependent_option(BREVALON_TEST_WAYLAND
  "Run the window tests and the program in a Wayland session (weston) too"
  ON "UNIX;NOT CMAKE_CROSSCOMPILING" OFF)
cmake_dependent_option(BREVALON_CHECK_RUN_COMMAND
  "Check ./scripts/run as a fresh machine meets it" ON
  "UNIX;NOT CMAKE_CROSSCOMPILING" OFF)

# The private desktop session the checks that show windows start, and end,
# around their command (tools/desktop/README.md).
set(BREVALON_DESKTOP_SESSION ${PROJECT_SOURCE_DIR}/tools/desktop/session)

# The environment of every test of the tree, set in CTest's own process as it
# reads the tree's tests (CTestTestfile.cmake includes this file), so that a
# bare `ctest --test-dir <tree>` runs the tests as the presets do:
#   - Qt's offscreen platform, for tests that make a QGuiApplication without
#     asking for a platform of their own (those that need a desktop name
#     theirs);
#   - under the sanitizers, every report ends the run with its stack; leaks
#     are looked for at exit and by the fuzzers between inputs, leaving out
#     those of the system libraries named in tests/lsan.supp.
set(test_environment "set(ENV{QT_QPA_PLATFORM} offscreen)\n")
if(BREVALON_SANITIZE)
  string(APPEND test_environment
    "set(ENV{ASAN_OPTIONS} detect_leaks=1:abort_on_error=1)\n"
    "set(ENV{UBSAN_OPTIONS} print_stacktrace=1:halt_on_error=1)\n"
    "set(ENV{LSAN_OPTIONS} \"suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0\")\n")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/test_environment.cmake "${test_environment}")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
  TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/test_environment.cmake)

# Registers the test `name`, running the command, with the given labels.
# brevalon_add_test(name LABELS label... COMMAND command argument...)
function(brevalon_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS;COMMAND")
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
endfunction()

# Registers each GoogleTest case of the program `target` as a test with the
# given labels, the properties given too.
# brevalon_discover_gtests(target LABELS label... [TIMEOUT seconds]
#                          [PROPERTIES name value...] [NO_PRETTY_VALUES])
function(brevalon_discover_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_VALUES" "TIMEOUT"
    "LABELS;PROPERTIES")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 30)
  endif()
  set(pretty "")
  if(arg_NO_PRETTY_VALUES)
    set(pretty NO_PRETTY_VALUES)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${arg_TIMEOUT} ${pretty}
    PROPERTIES LABELS "${arg_LABELS}" ${arg_PROPERTIES})
endfunction()
