# The sanitized build the tests and the fuzzers share. Source it after
# common.sh; it defines functions only.

# Configures and builds build-sanitize/: the whole suite and the fuzz targets,
# with clang under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, each fuzz test running for the given number of seconds.
# Usage: build_sanitized_tree FUZZ_SECONDS
build_sanitized_tree() {
  build_tree "$(brevalon_root)/build-sanitize" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBREVALON_BUILD_GUI=ON -DBREVALON_BUILD_TESTS=ON \
    -DBREVALON_SANITIZE=ON -DBREVALON_BUILD_FUZZERS=ON \
    -DBREVALON_FUZZ_SECONDS="$1"
}

# Every report ends the run with its stack. Leaks are looked for at exit and
# by the fuzzers between inputs; those of system libraries named in
# tests/lsan.supp are left out.
export_sanitizer_options() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$(brevalon_root)/tests/lsan.supp:print_suppressions=0"
}
