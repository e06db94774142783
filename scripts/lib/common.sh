# Shared by the project's scripts: package installation and the CMake build.
# Source it; it defines functions only.

# The Debian packages each kind of work needs.
BREVALON_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins
  libgl-dev fonts-liberation2)
BREVALON_TEST_PACKAGES=(libgtest-dev clang libclang-rt-14-dev clang-format
  binutils-mingw-w64-x86-64 icoutils desktop-file-utils appstream)
BREVALON_BENCH_PACKAGES=(libbenchmark-dev xvfb xauth)
BREVALON_SCREENSHOT_PACKAGES=(xvfb xauth x11-utils x11-xserver-utils xdotool
  imagemagick openbox fonts-dejavu-core)

brevalon_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd
}

# Installs whichever of the named packages are missing; asks apt only for
# those, so a machine that has them all is left untouched.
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
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
      --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds the tree in the given folder.
# Usage: build_tree DIR [extra cmake arguments...]
build_tree() {
  local dir=$1
  shift
  cmake -S "$(brevalon_root)" -B "$dir" -G Ninja "$@" >/dev/null &&
    cmake --build "$dir"
}
