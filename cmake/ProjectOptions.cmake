# Compiler settings shared by every target of the project: link
# brevalon_project_options to get them.
add_library(brevalon_project_options INTERFACE)

target_compile_options(brevalon_project_options INTERFACE
  -Wall -Wextra -Wpedantic
  $<$<BOOL:${BREVALON_WERROR}>:-Werror>)

if(BREVALON_SANITIZE)
  target_compile_options(brevalon_project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(brevalon_project_options INTERFACE
    -fsanitize=address,undefined)
endif()

# The fuzz targets steer by the coverage of the project's own code, so all of
# it is instrumented in a tree that builds them.
if(BREVALON_BUILD_FUZZERS)
  target_compile_options(brevalon_project_options INTERFACE
    -fsanitize=fuzzer-no-link)
endif()

# MinGW's linker writes the time of the link into every executable's and
# DLL's header; the packages state the source's time instead (see
# cmake/SourceDateEpoch.cmake), which the packaging writes in when it strips
# them.
if(MINGW)
  target_link_options(brevalon_project_options INTERFACE
    -Wl,--no-insert-timestamp)
endif()
