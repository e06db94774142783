# Shared by the checks that start the program as a user does: a scratch
# folder, bounded waits, the private desktop (tools/desktop/session.sh), and
# ending on exit whatever they started. Source it after setting check_name;
# it sets work, wait_limit and app_pid.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/desktop/session.sh"

wait_limit=${BREVALON_CHECK_TIMEOUT:-30}
work=$(mktemp -d)
app_pid=''

fail() {
  echo "$check_name: $*" >&2
  exit 1
}

stop() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

stop_program() {
  stop "$app_pid"
  app_pid=''
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  stop "$app_pid"
  desktop_stop
  # What a check changed outside its scratch folder, it undoes in its own
  # undo_at_exit, whatever the end.
  if declare -F undo_at_exit >/dev/null; then undo_at_exit || true; fi
  if [ "$status" -ne 0 ] && [ -s "$work/app.log" ]; then
    echo "--- the program's last output:" >&2
    grep -v -e '^qt\.widgets\.painting' -e '^\[ *[0-9.]*\] ' "$work/app.log" |
      tail -n 20 >&2 || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits until the given command succeeds, at most wait_limit seconds; while
# a program is started (app_pid), fails as soon as it ends first.
# Usage: wait_for "what is awaited" COMMAND [ARGUMENTS...]
wait_for() {
  local what=$1 status=0
  shift
  poll_until "$wait_limit" "$app_pid" "$@" || status=$?
  [ "$status" -ne 2 ] || fail "the program ended before $what"
  [ "$status" -eq 0 ] || fail "no $what within ${wait_limit}s"
}

# Waits until the process PID has ended, at most wait_limit seconds; fails,
# saying that WHAT did not end, where it runs on.
# Usage: await_end PID WHAT
await_end() {
  "$desktop_session" wait-end --seconds "$wait_limit" "$1" >/dev/null 2>&1 ||
    fail "$2 did not end within ${wait_limit}s"
}

# Prints the id of the shown window titled exactly TITLE, once it is shown;
# while a program is started (app_pid), fails at once if it ends first.
await_window() {
  "$desktop_session" wait-window ${app_pid:+--pid "$app_pid"} \
    --seconds "$wait_limit" "$1" || fail "the window \"$1\" did not show"
}
