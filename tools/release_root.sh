# A root of another Debian release, made with mmdebstrap from this machine's
# own apt sources and kept in the cache, and commands run in it as on a
# machine of that release. Source it after tools/debian_packages.sh; it
# defines variables and functions only.
here_release_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here_release_root/cache_lock.sh"
source "$here_release_root/debian_source.sh"
source "$here_release_root/debian_releases.sh"

BREVALON_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/brevalon
# A root older than this many days is made again, so that it holds the
# release as its users get it, security updates included.
BREVALON_ROOT_MAX_AGE_DAYS=${BREVALON_ROOT_MAX_AGE_DAYS:-7}

# The packages a root of RELEASE holds: whatever the stages that run there
# need, so that nothing is installed while they run.
release_root_packages() {
  local packages=("${BREVALON_BUILD_PACKAGES[@]}" "${BREVALON_TEST_PACKAGES[@]}"
    "${BREVALON_SCREEN_READER_PACKAGES[@]}"
    "${BREVALON_WAYLAND_TEST_PACKAGES[@]}"
    "${BREVALON_PACKAGE_PACKAGES[@]}" "${BREVALON_PACKAGE_CHECK_PACKAGES[@]}"
    "${BREVALON_RELEASE_ROOT_PACKAGES[@]}")
  [ "$1" != "$BREVALON_WINDOWS_RELEASE" ] ||
    packages+=("${BREVALON_WINDOWS_PACKAGES[@]}")
  printf '%s\n' "${packages[@]}" | sort -u
}

# How mmdebstrap makes a root: apt and what the packages need, nothing more;
# a download that fails is tried again.
BREVALON_ROOT_OPTIONS=(--variant=apt --aptopt='Acquire::Retries "3"')

# The folder of the root of RELEASE in the cache: named after what it is
# made of (the packages, the apt lines and mmdebstrap's options), so that a
# change of any of them makes a new one.
release_root_folder() {
  local release=$1 key
  key=$({
    release_root_packages "$release"
    release_lines deb "$release"
    printf '%s\n' "${BREVALON_ROOT_OPTIONS[@]}"
  } | sha256sum | cut -c 1-12) || return 1
  echo "$BREVALON_CACHE/roots/$release-$key"
}

# Prints the folder of a root of RELEASE that is complete and fresh, making
# it first where the cache holds none (or one older than
# BREVALON_ROOT_MAX_AGE_DAYS days). Runs sharing the cache make it once: a
# second run waits for the first, then takes its root. Roots of the release
# made of other things, and not in use, are removed.
# Usage: release_root RELEASE
release_root() {
  local release=$1 folder
  folder=$(release_root_folder "$release") || return 1
  if ! root_is_fresh "$folder"; then
    with_lock "$folder.lock" "making a $(release_title "$release") root in $folder" \
      make_root_unless_fresh "$release" "$folder" >&2 || return 1
    remove_other_roots "$release" "$folder" >&2
  fi
  echo "$folder"
}

root_is_fresh() {
  [ -f "$1/.complete" ] &&
    [ -z "$(find "$1/.complete" -mtime "+$((BREVALON_ROOT_MAX_AGE_DAYS - 1))")" ]
}

make_root_unless_fresh() {
  root_is_fresh "$2" || make_root "$@"
}

# release_root's making, which it runs holding the root's lock for writing:
# a folder without its stamp is from a run cut short, and a stale one is in
# use by nobody (users hold the lock for reading).
make_root() {
  local release=$1 folder=$2 started=$SECONDS lines=() line packages
  while IFS= read -r line; do lines+=("$line"); done \
    < <(release_lines deb "$release")
  [ ${#lines[@]} -gt 0 ] || {
    echo "no deb entries of this machine's release in its apt sources" >&2
    return 1
  }
  packages=$(release_root_packages "$release" | paste -sd ,)
  remove_root "$folder" || return 1
  remove_root "$folder.new" || return 1
  mkdir -p "$(dirname "$folder")"
  echo "Making a $(release_title "$release") root in $folder, once (about" \
    "5 minutes; log: $folder.log)"
  # mmdebstrap mounts the root's proc, sys and dev while it installs; in a
  # mount namespace of its own those mounts end with it, however it ends.
  if ! unshare --mount --propagation private \
    mmdebstrap "${BREVALON_ROOT_OPTIONS[@]}" --include="$packages" \
    "$release" "$folder.new" "${lines[@]}" 2>&1 | tee "$folder.log" |
    grep --line-buffered -E '^I: (downloading|extracting|installing)' |
    sed -u 's/^I: /  /'; then
    tail -n 30 "$folder.log" >&2
    return 1
  fi
  mv "$folder.new" "$folder"
  touch "$folder/.complete"
  echo "$(release_title "$release") root made in" \
    "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
}

# Removes a root; never follows a mount a run cut short may have left in it.
remove_root() {
  [ -e "$1" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$1/"; then
    echo "$1 still has file systems mounted in it; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

# Removes the roots of RELEASE other than KEPT that no run uses.
remove_other_roots() {
  local release=$1 kept=$2 other
  for other in "$BREVALON_CACHE/roots/$release"-*; do
    [ -d "$other" ] && [ "$other" != "$kept" ] || continue
    case $other in *.new) continue ;; esac
    (flock -n 9 && remove_root "$other" && rm -f "$other.log") \
      9>"$other.lock" && rm -f "$other.lock"
  done
}

# Prints, a line each, the folders a command working on the checkout
# CHECKOUT needs in a root: the checkout, and git's own folder where it lies
# elsewhere, as a worktree's does.
# Usage: checkout_folders CHECKOUT
checkout_folders() {
  local checkout git_dir
  checkout=$(cd "$1" && pwd)
  echo "$checkout"
  git_dir=$(git -C "$checkout" rev-parse --path-format=absolute \
    --git-common-dir 2>/dev/null) || return 0
  case $git_dir/ in "$checkout"/*) ;; *) echo "$git_dir" ;; esac
}

# Runs COMMAND in a root of RELEASE, made first where needed, with the
# folders FOLDER... of this machine at the same places inside (the checkout
# and the cache, say), and a fresh /tmp and /run, in the caller's working
# folder (which must be one of those folders). The command runs as the
# caller (root, or the caller's user through sudo), with this machine's
# proxy settings and the project's own variables (BREVALON_*, CI,
# CTEST_*, SOURCE_DATE_EPOCH) and nothing else of its environment. The root
# stays as it is for the next run; what the command writes in the folders
# stays there. Exits with the command's status.
# --checkout CHECKOUT binds the checkout and, for a worktree, git's folder.
# Usage: run_in_release_root RELEASE [--bind FOLDER | --checkout CHECKOUT]...
#          -- COMMAND [ARG...]
run_in_release_root() {
  local release=$1 folder binds=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
      --bind) binds+=("$(cd "$2" && pwd)"); shift 2 ;;
      --checkout)
        while IFS= read -r folder; do binds+=("$folder"); done \
          < <(checkout_folders "$2")
        shift 2
        ;;
      *) echo "run_in_release_root: unknown option $1" >&2; return 2 ;;
    esac
  done
  [ "${1:-}" = -- ] && shift
  folder=$(release_root "$release") || return 1
  local sudo=() environment=(--chdir="$PWD") name
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
    environment+=(--user "$(id -u):$(id -g)" --home="$HOME")
  fi
  for name in $(compgen -e); do
    case $name in
      BREVALON_* | CTEST_* | CI | SOURCE_DATE_EPOCH | XDG_CACHE_HOME | \
        http_proxy | https_proxy | no_proxy | TERM)
        environment+=(--env "$name=${!name}") ;;
    esac
  done
  # Readers hold the root's lock shared, so that it is never made again
  # under a run that uses it.
  (
    flock -s 9
    "${sudo[@]}" unshare --mount --propagation private \
      "$here_release_root/release_root_enter" "$folder" "${environment[@]}" \
      "${binds[@]/#/--bind=}" -- "$@"
  ) 9>"$folder.lock"
}
