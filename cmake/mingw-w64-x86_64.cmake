# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain, in its
# posix thread model: the model whose std::thread, std::mutex and
# std::condition_variable Qt and GoogleTest build on.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_FIND_ROOT_PATH="QT_PREFIX;GTEST_PREFIX" -DQT_HOST_PATH=/usr ...
# Libraries, headers and CMake packages are looked up only under the MinGW
# sysroot and the prefixes given in CMAKE_FIND_ROOT_PATH, never in the host's
# /usr; programs (the host's moc, rcc and uic come through QT_HOST_PATH) only
# on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BREVALON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BREVALON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BREVALON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BREVALON_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${BREVALON_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
