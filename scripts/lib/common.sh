# Shared by the project's scripts: the installation of the Debian packages
# each kind of work needs (tools/debian_packages.sh), and the CMake workflows.
# Source it; it defines variables and functions only.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/debian_packages.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/debian_releases.sh"

# How long apt waits for another apt or dpkg to let go of its lock, in
# seconds.
BREVALON_APT_LOCK_WAIT=600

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

# Runs the named workflow of CMakePresets.json: configures the tree
# build-NAME, builds it and, where the workflow says so, packs it and runs
# its tests. CTest runs one test a processor unless told otherwise. The
# packages keep the modes of the folders and parts the build makes, which the
# umask sets: every workflow runs with 022, as Debian's own builds do, so that
# the same source makes the same bytes whatever the caller's umask is.
# Usage: run_workflow NAME
run_workflow() {
  export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
  (cd "$(brevalon_root)" && umask 022 && cmake --workflow --preset "$1")
}

# The copy of the checkout that the stages of another Debian release work
# in, build-debian<N>/ beside this machine's trees, brought up to date with
# the checkout as git sees it (uncommitted and untracked files included,
# ignored ones not); its own build trees stay, so that a second run builds
# only what changed. A file is copied where its content differs, and then
# dated now: with the checkout's own dates, an edit made before the copy's
# last build but copied after it would look older than what was built from
# the old content. Prints its folder.
# Usage: release_copy RELEASE
release_copy() {
  local root copy
  root=$(brevalon_root)
  copy=$root/build-debian${BREVALON_RELEASE_NUMBER[$1]}
  mkdir -p "$copy"
  rsync -rlpD --checksum --delete --filter=':- .gitignore' "$root/" "$copy/" >&2 || return 1
  echo "$copy"
}

# The Windows build is made and tested with Debian 13's tools (its Qt
# source, MinGW-w64, Wine 10 and NSIS; tools/debian_releases.sh). Where this
# machine runs that release, returns; elsewhere it runs the given command
# (the calling script again, say) in a root of it instead, and exits with
# its status.
# Usage: on_windows_release "$0" "$@"
on_windows_release() {
  [ "$(machine_release)" != "$BREVALON_WINDOWS_RELEASE" ] || return 0
  ensure_packages "${BREVALON_RELEASE_ROOT_TOOLS[@]}"
  cd "$(brevalon_root)"
  exec "$(brevalon_root)/tools/in_release" "$BREVALON_WINDOWS_RELEASE" -- "$@"
}
