# Qt and GoogleTest cross-built for 64-bit Windows from the sources Debian
# ships, into a cache kept between runs. Source it; it defines variables and
# functions only.
source "$(dirname "${BASH_SOURCE[0]}")/cache_lock.sh"
source "$(dirname "${BASH_SOURCE[0]}")/debian_source.sh"

BREVALON_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/brevalon
BREVALON_WINDOWS_TOOLCHAIN=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." &&
  pwd)/cmake/mingw-w64-x86_64.cmake

# Only what the program and its tests use: Core, Gui, Widgets and Test; the
# windows and offscreen platforms; the Windows styles (the Windows 11 style
# among them). The ico image format stays, as the build reads the window
# icon's .ico file. Debian's source lacks the tablet (wintab) headers. The
# Windows platform's font database needs DirectWrite 3 and Direct2D; Direct2D
# 1.1's own platform plugin is not needed. OpenGL is not an input: the
# Windows platform then loads no OpenGL library. The third-party libraries
# are the ones bundled in the source, as MinGW has none of its own.
BREVALON_QT_FEATURES=(
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=Release -DQT_QMAKE_TARGET_MKSPEC=win32-g++)
# How Qt is built, which changes no byte that matters to the tests: a unity
# build (sources compiled in batches, which roughly halves the build's time
# on two cores), and no software bill of materials, which the program does
# not ship.
BREVALON_QT_BUILD=(-DQT_UNITY_BUILD=ON -DQT_GENERATE_SBOM=OFF)
# Qt's source folder is "." in what the compiler writes into the DLLs (the
# file names in Qt's own messages), so that they hold no path of this
# machine: the same bytes wherever the cache is. @SOURCE@ stands for the
# folder, so that the cache's key does not depend on where it is.
BREVALON_QT_SOURCE_MAP=(-DCMAKE_C_FLAGS=-ffile-prefix-map=@SOURCE@=.
  -DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SOURCE@=.)
# Qt's build writes times into the DLLs: the linker its own (in the header
# and the export table), rcc each resource file's. Both take
# SOURCE_DATE_EPOCH instead, which Qt's build gets from the date of the
# Debian source's last changelog entry, as Debian's own builds do: the same
# bytes whenever Qt is built. (Part of the cache's key.)
BREVALON_QT_TIME=SOURCE_DATE_EPOCH=debian/changelog

# The host's Qt, whose moc, rcc and uic the cross builds run: Debian keeps
# the tools in /usr/lib/qt6/libexec and their CMake packages beside the
# libraries'. The `windows` preset of CMakePresets.json reads them from the
# environment too.
export BREVALON_QT_HOST_PATH=/usr
export BREVALON_QT_HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
BREVALON_QT_HOST=(-DQT_HOST_PATH=$BREVALON_QT_HOST_PATH
  -DQT_HOST_PATH_CMAKE_DIR=$BREVALON_QT_HOST_CMAKE_DIR)

# The Debian source version of the host's Qt; the cross-built Qt must be the
# same, as the host's tools generate code for it.
host_qt_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# A short hash of what a cross build depends on beyond its source version:
# the given settings, the toolchain file and the compiler's version.
toolchain_key() {
  {
    printf '%s\n' "$@"
    cat "$BREVALON_WINDOWS_TOOLCHAIN"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    dpkg-query -W -f='${Version}\n' mingw-w64-x86-64-dev
  } | sha256sum | cut -c 1-12
}

# Shows the progress of a Ninja build a line at a time, every STEP percent,
# and keeps the whole output in LOG.
# Usage: ... | thin_progress LOG STEP
thin_progress() {
  local log=$1 step=$2
  tee "$log" | awk -v step="$step" '
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), n, "/")
      percent = int(100 * n[1] / n[2])
      if (percent >= next_shown || n[1] == n[2]) {
        printf "  [%d/%d] %d%%\n", n[1], n[2], percent
        fflush()
        next_shown = percent - percent % step + step
      }
    }'
}

# Configures, builds and installs the CMake project in SOURCE into PREFIX,
# building in PREFIX.build, unless PREFIX is complete; the stamp
# PREFIX/.complete is written last, so that a build cut short is never taken
# for a finished one. Runs sharing the cache build one at a time: a second
# run waits for the first and then takes its result, and never removes a
# build in progress.
# Usage: cross_build_into NAME SOURCE PREFIX cmake-arguments...
cross_build_into() {
  local name=$1 prefix=$3
  [ -f "$prefix/.complete" ] && return 0
  with_lock "$prefix.lock" "building $name for Windows into $prefix" \
    build_unless_complete "$@"
}

build_unless_complete() {
  [ -f "$3/.complete" ] || build_into "$@"
}

# cross_build_into's build, which it runs holding the prefix's lock: what is
# left in PREFIX or PREFIX.build is then from a run cut short.
build_into() {
  local name=$1 source=$2 prefix=$3
  shift 3
  local build=$prefix.build started=$SECONDS
  rm -rf "$prefix" "$build"
  mkdir -p "$build"
  echo "Configuring $name for Windows (log: $build/configure.log)"
  if ! cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$BREVALON_WINDOWS_TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$build/configure.log" 2>&1; then
    tail -n 30 "$build/configure.log" >&2
    return 1
  fi
  echo "Building $name for Windows (log: $build/build.log)"
  { nice -n 10 cmake --build "$build" --parallel "$(nproc)"
    echo $? >"$build/build.status"; } 2>&1 | thin_progress "$build/build.log" 5
  if [ "$(cat "$build/build.status")" != 0 ]; then
    grep -A 20 -m 3 '^FAILED' "$build/build.log" >&2
    return 1
  fi
  cmake --install "$build" >"$build/install.log" 2>&1 || {
    tail -n 30 "$build/install.log" >&2
    return 1
  }
  rm -rf "$build"
  echo "$name built for Windows in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
  touch "$prefix/.complete"
}

# Prints the prefix of Qt cross-built for Windows, building it first unless
# the cache holds one for the same Qt version, settings and toolchain.
windows_qt_prefix() {
  local version key prefix source
  version=$(host_qt_version) || return 1
  key=$(toolchain_key "${BREVALON_QT_FEATURES[@]}" "${BREVALON_QT_BUILD[@]}" \
    "${BREVALON_QT_HOST[@]}" "${BREVALON_QT_SOURCE_MAP[@]}" "$BREVALON_QT_TIME")
  prefix=$BREVALON_CACHE/qt-$version-windows-$key
  if [ ! -f "$prefix/.complete" ]; then
    source=$BREVALON_CACHE/src/qt6-base-$version
    fetch_debian_source "$BREVALON_CACHE/apt" qt6-base "$version" \
      "$source" >&2 || return 1
    echo "Qt $version is built for Windows once and kept in $prefix;" \
      "this takes about 30 to 60 minutes" >&2
    ( SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -STimestamp \
        -l "$source/debian/changelog") || exit 1
      export SOURCE_DATE_EPOCH
      cross_build_into "Qt $version" "$source" "$prefix" \
        "${BREVALON_QT_FEATURES[@]}" "${BREVALON_QT_BUILD[@]}" \
        "${BREVALON_QT_HOST[@]}" \
        "${BREVALON_QT_SOURCE_MAP[@]//@SOURCE@/$source}" ) >&2 || return 1
  fi
  echo "$prefix"
}

# Prints the prefix of GoogleTest and GoogleMock cross-built for Windows from
# the source of Debian's googletest package, building them first unless the
# cache holds them for the same version and toolchain.
windows_gtest_prefix() {
  local version key prefix settings=(-DCMAKE_BUILD_TYPE=Release
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF)
  version=$(dpkg-query -W -f='${Version}' googletest) || return 1
  key=$(toolchain_key "${settings[@]}")
  prefix=$BREVALON_CACHE/googletest-$version-windows-$key
  if [ ! -f "$prefix/.complete" ]; then
    cross_build_into "GoogleTest $version" /usr/src/googletest "$prefix" \
      "${settings[@]}" >&2 || return 1
  fi
  echo "$prefix"
}
