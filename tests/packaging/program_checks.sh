# Shared by the checks that start the program as a user does: a scratch
# folder, bounded waits, a virtual X server, and ending on exit whatever they
# started. Source it after setting check_name; it sets work, wait_limit,
# app_pid and xvfb_pid.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_server.sh"

wait_limit=${BREVALON_CHECK_TIMEOUT:-30}
work=$(mktemp -d)
app_pid='' xvfb_pid=''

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
  stop "$app_pid" "$xvfb_pid"
  if [ "$status" -ne 0 ] && [ -s "$work/app.log" ]; then
    echo "--- the program's last output:" >&2
    grep -v '^qt\.widgets\.painting' "$work/app.log" | tail -n 20 >&2 || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits until the given command succeeds, at most wait_limit seconds; while
# a program is started (app_pid), fails at once if it ends first.
# Usage: wait_for "what is awaited" COMMAND [ARGUMENTS...]
wait_for() {
  local what=$1 tries=$((wait_limit * 10))
  shift
  until "$@"; do
    [ -z "$app_pid" ] || running "$app_pid" ||
      fail "the program ended before $what"
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "no $what within ${wait_limit}s"
    sleep 0.1
  done
}

start_display() {
  local status=0
  start_x_server "$work" "$wait_limit" 640x480 || status=$?
  xvfb_pid=${X_SERVER_PID:-}
  [ "$status" -eq 0 ] || fail "no X server"
}

# The X window of the About box, which greets the user at start.
about_box_window() {
  xwininfo -root -tree 2>/dev/null |
    awk '/"About Brevalon"/ { print $1; exit }'
}

about_box_viewable() {
  local id
  id=$(about_box_window)
  [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'
}
