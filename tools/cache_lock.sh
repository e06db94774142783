# The lock that runs sharing a cache hold while one of them works on it.
# Source it; it defines functions only.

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
