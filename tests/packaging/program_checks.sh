# Shared by the checks that start the program as a user does: a scratch
# folder, bounded waits, a virtual X server, a Wayland compositor, and
# ending on exit whatever they started. Source it after setting
# check_name; it sets work, wait_limit and the PIDs of what it starts.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wayland_compositor.sh"

wait_limit=${BREVALON_CHECK_TIMEOUT:-30}
work=$(mktemp -d)
app_pid='' xvfb_pid='' compositor_pid='' compositor_xvfb_pid=''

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
  stop "$app_pid" "$compositor_pid" "$compositor_xvfb_pid" "$xvfb_pid"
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
# a program is started (app_pid), fails at once if it ends first.
# Usage: wait_for "what is awaited" COMMAND [ARGUMENTS...]
wait_for() {
  local what=$1 status=0
  shift
  poll_until "$wait_limit" "$app_pid" "$@" || status=$?
  [ "$status" -ne 2 ] || fail "the program ended before $what"
  [ "$status" -eq 0 ] || fail "no $what within ${wait_limit}s"
}

start_display() {
  local status=0
  start_x_server "$work" "$wait_limit" 640x480 || status=$?
  xvfb_pid=${X_SERVER_PID:-}
  [ "$status" -eq 0 ] || fail "no X server"
}

# Starts the Wayland compositor on a virtual X server of its own, leaving a
# Wayland session without X to the programs started after it; returns
# non-zero, with the reason, where it cannot start.
start_compositor() {
  local status=0
  X_SERVER_PID='' COMPOSITOR_PID=''
  mkdir -p "$work/wayland"
  start_wayland_compositor "$work/wayland" "$wait_limit" || status=$?
  compositor_xvfb_pid=$X_SERVER_PID
  compositor_pid=$COMPOSITOR_PID
  return "$status"
}

# The compositor has put the About box on its screen: the program, started
# with WAYLAND_DEBUG=1 and its output in app.log, titled a toplevel "About
# Brevalon", and the compositor said that toplevel's surface entered an
# output, which it says once the surface is mapped.
about_box_mapped_on_wayland() {
  local log=$work/app.log toplevel xdg_surface surface
  toplevel=$(sed -n 's/.*-> xdg_toplevel@\([0-9]*\)\.set_title("About Brevalon").*/\1/p' \
    "$log" | head -n 1)
  [ -n "$toplevel" ] || return 1
  xdg_surface=$(sed -n "s/.*-> xdg_surface@\([0-9]*\)\.get_toplevel(new id xdg_toplevel@$toplevel).*/\1/p" \
    "$log" | head -n 1)
  surface=$(sed -n "s/.*get_xdg_surface(new id xdg_surface@$xdg_surface, wl_surface@\([0-9]*\)).*/\1/p" \
    "$log" | head -n 1)
  [ -n "$surface" ] && grep -q "^\[ *[0-9.]*\] wl_surface@$surface\.enter(wl_output@" "$log"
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
