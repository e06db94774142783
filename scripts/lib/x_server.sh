# A virtual X server (Xvfb) for the scripts that show the program's windows.
# Source it; it defines functions only.

# True while the process runs; a child that has ended but was not yet waited
# for does not count.
running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 1
  [ "$state" != Z ]
}

# Waits until the command succeeds, checking ten times a second, while the
# server with the given PID runs; says what went wrong and returns non-zero
# if the server ends first or the seconds run out.
# Usage: await_server PID SECONDS NAME NOT_READY_MESSAGE COMMAND [ARGUMENTS...]
await_server() {
  local pid=$1 tries=$(($2 * 10)) name=$3 not_ready=$4
  shift 4
  until "$@" 2>/dev/null; do
    if ! running "$pid"; then
      echo "$name did not start" >&2
      return 1
    fi
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      echo "$name $not_ready" >&2
      return 1
    fi
    sleep 0.1
  done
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
