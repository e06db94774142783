# A Wayland compositor (weston) without a screen, for the scripts that show
# the program's windows in a Wayland session. Source it after x_server.sh;
# it defines functions only.

# Starts weston drawing in software into a window of its own virtual X
# server, on a socket of its own in a private runtime folder (FOLDER/runtime,
# mode 0700), and waits until it takes clients. Weston's headless backend
# would need no X server, but it has no seat: no keyboard and no pointer, so
# no window is ever activated, and Qt 6.4's Wayland plugin crashes at the
# first key released in a text box. Through the X server weston gets the
# keyboard and pointer every desktop has. Its clients see a Wayland session
# alone: XDG_RUNTIME_DIR and WAYLAND_DISPLAY are exported, DISPLAY and
# XAUTHORITY are not. Sets X_SERVER_PID and COMPOSITOR_PID and keeps weston's
# output in FOLDER/weston.log. Returns non-zero, with a message, if either
# does not come up within the given number of seconds; the PIDs of those
# started are then still set, for the caller to end them.
# Usage: start_wayland_compositor FOLDER SECONDS
start_wayland_compositor() {
  local folder=$1 seconds=$2 size=1024x768
  start_x_server "$folder" "$seconds" "$size" || return 1
  export XDG_RUNTIME_DIR=$folder/runtime
  export WAYLAND_DISPLAY=brevalon-test-$$
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # A closed window fades out for a second, and only then does weston give
  # the keyboard to the window under it; a screen lock, a panel and an
  # on-screen keyboard are of no use here.
  printf '%s\n' '[shell]' close-animation=none startup-animation=none \
    panel-position=none locking=false '[input-method]' path= \
    >"$folder/weston.ini"
  # No idle time: once idle, weston would blank its screen.
  weston --config="$folder/weston.ini" --backend=x11-backend.so --use-pixman \
    --idle-time=0 --width="${size%x*}" --height="${size#*x}" \
    --socket="$WAYLAND_DISPLAY" >"$folder/weston.log" 2>&1 &
  COMPOSITOR_PID=$!
  unset DISPLAY XAUTHORITY
  await_server "$COMPOSITOR_PID" "$seconds" "the Wayland compositor (weston)" \
    "opened no socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || {
    tail -n 5 "$folder/weston.log" >&2
    return 1
  }
}
