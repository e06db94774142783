# The Debian releases the program is built and proven on, and which of them
# does the work that one release is enough for. Source it; it defines
# variables and functions only.

# The releases, oldest first, and their numbers.
BREVALON_RELEASES=(bookworm trixie)
declare -A BREVALON_RELEASE_NUMBER=([bookworm]=12 [trixie]=13)

# The Windows build: Debian 13's source of Qt (6.8, still patched), and its
# MinGW-w64, Wine 10 (whose UI Automation a real client can listen to) and
# NSIS.
BREVALON_WINDOWS_RELEASE=trixie
# The sanitizers and fuzzers, which run once: Debian 13's clang 19, whose
# sanitizers and libFuzzer are five years newer than Debian 12's clang 14.
BREVALON_SANITIZE_RELEASE=trixie

# The codename of the Debian release this machine runs, from /etc/os-release.
machine_release() {
  (. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
}

# Whether CODENAME is one of the releases above.
known_release() {
  local release
  for release in "${BREVALON_RELEASES[@]}"; do
    [ "$release" != "$1" ] || return 0
  done
  return 1
}

# The codename of a release given as a codename or a number ("13").
release_codename() {
  local release
  for release in "${BREVALON_RELEASES[@]}"; do
    if [ "$1" = "$release" ] || [ "$1" = "${BREVALON_RELEASE_NUMBER[$release]}" ]; then
      echo "$release"
      return 0
    fi
  done
  echo "unknown Debian release: $1 (known: ${BREVALON_RELEASES[*]})" >&2
  return 1
}

# "Debian 13" for trixie.
release_title() {
  echo "Debian ${BREVALON_RELEASE_NUMBER[$1]}"
}
