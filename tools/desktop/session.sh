# The private desktop (the `session` command beside this file) for shell
# scripts that drive a program step by step, and the bounded wait for their
# own conditions. Source it; it defines functions and desktop_session, the
# path of the command, whose window, wait-window, wait-gone, frame, running
# and wait-end forms look at the desktop's windows and at processes.

desktop_session=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/session
# The folder of the desktop started last: its state (`session start`) and
# what the script's environment held before.
desktop_folder=''

# Starts a desktop with the options of `session` (--window-manager,
# --size WxH, --wayland, --wine-prefix DIR, --clean, ...) in the
# background, and gives the script its environment (DISPLAY, XAUTHORITY,
# WAYLAND_DISPLAY, WINEPREFIX, ...) until desktop_stop. The desktop ends
# with the script at the latest, however the script ends. Returns 77 where
# a piece is missing on this machine, with the reason on the error output,
# and non-zero on any other failure (an installed piece that does not start
# among them). One desktop at a time.
# Usage: desktop_start OPTION...
desktop_start() {
  local status=0
  desktop_folder=$(mktemp -d)
  # Its owner, whose end ends it, is the process that starts it: this
  # script's shell.
  "$desktop_session" start "$desktop_folder/state" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    rm -rf "$desktop_folder"
    desktop_folder=''
    return "$status"
  fi
  desktop_saved "$desktop_folder/state" >"$desktop_folder/saved"
  desktop_apply <"$desktop_folder/state"
}

# Ends the desktop started last, and waits until all of it has ended; gives
# the script back the environment it had before.
desktop_stop() {
  [ -n "$desktop_folder" ] || return 0
  "$desktop_session" stop "$desktop_folder/state" || true
  desktop_apply <"$desktop_folder/saved"
  rm -rf "$desktop_folder"
  desktop_folder=''
}

# Makes the changes read from standard input, in the form of the state
# file: NAME=value sets and exports NAME, NAME alone unsets it; each entry
# ends with a NUL.
desktop_apply() {
  local entry
  while IFS= read -r -d '' entry; do
    [[ ${entry%%=*} =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || continue
    if [[ $entry == *=* ]]; then
      export "$entry"
    else
      unset "$entry"
    fi
  done
}

# Prints, in the same form, what the environment holds now of each name the
# state file STATE changes.
desktop_saved() {
  local entry name
  while IFS= read -r -d '' entry; do
    name=${entry%%=*}
    [[ $name =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || continue
    if [ -n "${!name+set}" ]; then
      printf '%s=%s\0' "$name" "${!name}"
    else
      printf '%s\0' "$name"
    fi
  done <"$1"
}

# Runs the command every poll_interval seconds (0.1 unless the caller sets
# it) until it succeeds. Returns 1 once the seconds have passed, and 2 as
# soon as the process with the given PID has ended, if one is given (an
# empty PID watches none). The session's wait-end watches that process, at
# the lowest priority so that it takes no time from the program waited
# for: the pipe from it closes when the process ends.
# Usage: poll_until SECONDS PID COMMAND [ARGUMENTS...]
poll_until() {
  local seconds=$1 pid=$2 interval=${poll_interval:-0.1} deadline
  local ended='' watcher='' status=0
  shift 2
  deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  if [ -n "$pid" ]; then
    exec {ended}< <(exec nice -n 19 "$desktop_session" wait-end \
      --seconds "$((seconds + 1))" "$pid" 2>/dev/null)
    watcher=$!
  fi
  until "$@"; do
    if ((${EPOCHREALTIME//[!0-9]/} >= deadline)); then
      status=1
      break
    fi
    if [ -z "$ended" ]; then
      sleep "$interval"
    elif read -r -t "$interval" -u "$ended" _; [ $? -le 128 ]; then
      status=2
      break
    fi
  done
  if [ -n "$ended" ]; then
    kill "$watcher" 2>/dev/null || true
    exec {ended}<&-
  fi
  return "$status"
}
