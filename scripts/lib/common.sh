# Shared by the project's scripts: the Debian packages each kind of work
# needs, their installation and the CMake build. Source it; it defines
# variables and functions only.

# Building and running the program: compiler, CMake, Qt (whose X11 and
# offscreen platform plugins come with its GUI library), and the face
# metric-compatible with the "Arial" of its windows.
BREVALON_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev
  fonts-liberation2)
# Showing the windows in a Wayland session: Qt's Wayland platform plugin,
# which the Debian package recommends.
BREVALON_WAYLAND_PACKAGES=(qt6-wayland)
# Testing in a Wayland session: weston, on a virtual X server that lends it a
# keyboard and a pointer.
BREVALON_WAYLAND_TEST_PACKAGES=(weston xvfb xauth
  "${BREVALON_WAYLAND_PACKAGES[@]}")
# The tests, beyond that: GoogleTest and GoogleMock; clang with the
# sanitizer and fuzzer runtime that belongs to it (the unversioned package
# follows the default clang); the Windows resource tools and an XML checker
# for the Windows manifest; the desktop entry and AppStream validators;
# clang-format for the formatting check; an X server, a D-Bus session bus
# and the AT-SPI services with their Python client, for reading the program
# as a screen reader does.
BREVALON_TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-dev
  clang-format binutils-mingw-w64-x86-64 icoutils libxml2-utils
  desktop-file-utils appstream xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Hearing the program as a screen reader user does: the Orca screen reader,
# the speech server it speaks through, a window manager that gives the
# windows the keyboard (the private desktop sees it run with xprop),
# xdotool to type on them, and the X server, D-Bus and AT-SPI pieces Orca
# reads the program through.
BREVALON_SCREEN_READER_PACKAGES=(orca speech-dispatcher openbox x11-utils
  xdotool xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Building the Debian package: Debian's build flags and shared-library
# dependencies (dpkg-dev), and file, with which CPack finds the binaries.
BREVALON_PACKAGE_PACKAGES=(dpkg-dev file)
# Checking the built package as a user gets it: lintian, man, and an X
# server to read the running program's window class from.
BREVALON_PACKAGE_CHECK_PACKAGES=(lintian man-db xvfb xauth x11-utils)
# The benchmarks, beyond building: Google Benchmark, valgrind to count
# instructions, and a virtual X server to time the start on.
BREVALON_BENCH_PACKAGES=(libbenchmark-dev valgrind xvfb xauth)
BREVALON_SCREENSHOT_PACKAGES=(xvfb xauth x11-utils x11-xserver-utils xdotool
  imagemagick openbox fonts-dejavu-core qt6-gtk-platformtheme)
# The Windows build, made here and tested under Wine (scripts/windows), beyond
# the build packages (whose Qt lends the cross build its moc, rcc and uic):
# the MinGW-w64 compilers in the posix thread model, which Qt's and
# GoogleTest's threads need; dpkg-dev to unpack Qt's Debian source; Wine to
# run the build's tools, the tests and the program, with Wine's own fonts and
# the X libraries its X11 driver loads; NSIS for the installer; icoutils to
# read the executable's resources back and xmllint to check its manifest;
# an X server, a window manager and xdotool to drive the program with real
# keys; ImageMagick and tesseract to grab the screen and read the result off
# it.
BREVALON_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev wine wine64
  fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1
  libxcomposite1 libxfixes3 nsis icoutils libxml2-utils xvfb xauth x11-utils
  xdotool openbox imagemagick tesseract-ocr tesseract-ocr-eng)

# How long apt waits for another apt or dpkg to let go of its lock, in
# seconds.
BREVALON_APT_LOCK_WAIT=600

# Runs the command holding an exclusive lock on the file LOCK, for work on a
# cache that other runs share: a run that finds the lock taken says it waits
# for another run that is WHAT, and waits until that run lets go. The lock
# ends with the process that holds it, so a run cut short never leaves it
# taken.
# Usage: with_lock LOCK WHAT COMMAND [ARGUMENTS...]
with_lock() {
  local lock=$1 what=$2
  shift 2
  mkdir -p "$(dirname "$lock")"
  (
    if ! flock -n 9; then
      echo "waiting for another run that is $what" >&2
      flock 9
    fi
    "$@"
  ) 9>"$lock"
}

brevalon_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd
}

# Installs whichever of the named packages are missing; asks apt only for
# those, so a machine that has them all is left untouched. Needs root or
# password-less sudo; otherwise prints the command to run and fails.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null |
      grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: these packages are needed but apt-get is not available:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install their equivalents, then build with plain CMake (see README.md)." >&2
    return 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo)
    else
      echo "error: these packages are needed and installing them needs root:" >&2
      echo "  sudo apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  apt_update "${sudo[@]}" &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
      -o DPkg::Lock::Timeout="$BREVALON_APT_LOCK_WAIT" \
      --no-install-recommends "${missing[@]}"
}

# Refreshes apt's package lists, run through the given prefix (sudo or
# nothing). The lock timeout does not cover the lists' own lock in every apt
# version, so a busy lock is also waited out by trying again.
apt_update() {
  local tries=$((BREVALON_APT_LOCK_WAIT / 10))
  until "$@" apt-get update -qq -o DPkg::Lock::Timeout="$BREVALON_APT_LOCK_WAIT"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    echo "apt-get update failed; trying again in 10 s"
    sleep 10
  done
}

# Configures the tree in the given folder (CMake keeps the settings of its
# first configuration unless they are given again) and builds it with one
# job per processor.
# Usage: build_tree DIR [extra cmake arguments...]
build_tree() {
  local dir=$1
  shift
  cmake -S "$(brevalon_root)" -B "$dir" -G Ninja "$@" >/dev/null &&
    cmake --build "$dir" --parallel "$(nproc)"
}

# The settings of the tree that ./scripts/run builds and starts: the program
# alone, in release mode, with the test-only packages out of sight even where
# they are installed, so that it builds the same here as on a machine that
# has never had them. (CMake would note that the project does not look for
# them at all, which is the point.)
BREVALON_RUN_CONFIGURATION=(-DCMAKE_BUILD_TYPE=Release
  -DBREVALON_BUILD_TESTS=OFF -DBREVALON_BUILD_BENCHMARKS=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE --no-warn-unused-cli)
