# A virtual X server (Xvfb) for the scripts that show the program's windows,
# and the bounded waits they share. Source it; it defines functions only.

# True while the process runs; a child that has ended but was not yet waited
# for does not count.
running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 1
  [ "$state" != Z ]
}

# Runs the command ten times a second until it succeeds. Returns 1 once the
# seconds have passed, and 2 as soon as the process with the given PID has
# ended, if one is given (an empty PID watches none).
# Usage: poll_until SECONDS PID COMMAND [ARGUMENTS...]
poll_until() {
  local tries=$(($1 * 10)) pid=$2
  shift 2
  until "$@"; do
    if [ -n "$pid" ] && ! running "$pid"; then return 2; fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Waits until the command succeeds while the server with the given PID runs;
# says what went wrong and returns non-zero if the server ends first or the
# seconds run out.
# Usage: await_server PID SECONDS NAME NOT_READY_MESSAGE COMMAND [ARGUMENTS...]
await_server() {
  local pid=$1 seconds=$2 name=$3 not_ready=$4 status=0
  shift 4
  poll_until "$seconds" "$pid" "$@" 2>/dev/null || status=$?
  case $status in
    0) return 0 ;;
    2) echo "$name did not start" >&2 ;;
    *) echo "$name $not_ready" >&2 ;;
  esac
  return 1
}

# Starts Xvfb at 96 dots per inch on a screen of the given size, reachable
# only with a fresh cookie, and waits until it takes clients. Exports DISPLAY
# and XAUTHORITY, sets X_SERVER_PID and keeps the server's output in
# FOLDER/xvfb.log. Returns non-zero, with a message, if the server does not
# come up within the given number of seconds; X_SERVER_PID is then still set
# if the server was started, for the caller to end it.
# Usage: start_x_server FOLDER SECONDS WIDTHxHEIGHT
start_x_server() {
  local folder=$1 seconds=$2 size=$3 cookie_name
  export XAUTHORITY=$folder/Xauthority
  # A cookie for whatever display number the server picks.
  cookie_name=$(printf 'MIT-MAGIC-COOKIE-1' | od -An -tx1 | tr -d ' \n')
  : >"$XAUTHORITY"
  echo "ffff 0000  0000  0012 $cookie_name 0010 $(mcookie)" |
    xauth -q -f "$XAUTHORITY" nmerge - || return 1
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -dpi 96 \
    -screen 0 "${size}x24" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  X_SERVER_PID=$!
  await_server "$X_SERVER_PID" "$seconds" "the X server (Xvfb)" \
    "did not report a display" grep -q '^[0-9]' "$folder/display" || return 1
  DISPLAY=:$(head -n 1 "$folder/display")
  export DISPLAY
}

# Starts openbox on the X server in DISPLAY, the window manager that frames
# windows and activates them as a desktop does, and waits until it runs: an
# EWMH window manager then names its check window on the root. Sets
# WINDOW_MANAGER_PID and keeps its output in FOLDER/openbox.log. Returns
# non-zero, with a message, if it does not come up within the given number
# of seconds; WINDOW_MANAGER_PID is then still set, for the caller to end it.
# Usage: start_window_manager FOLDER SECONDS
start_window_manager() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  WINDOW_MANAGER_PID=$!
  await_server "$WINDOW_MANAGER_PID" "$2" "the window manager (openbox)" \
    "did not come up" xprop_names_window_manager
}

xprop_names_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
