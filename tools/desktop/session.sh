# The private desktop (the `session` command beside this file) for shell
# scripts that drive a program step by step, and the bounded wait for their
# own conditions. Source it; it defines functions and desktop_session, the
# path of the command, whose window, wait-window, wait-gone and frame forms
# look at the desktop's windows.

desktop_session=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/session
desktop_pid='' desktop_restore=''

# Starts a desktop with the options of `session` (--window-manager,
# --size WxH, --wayland, --wine-prefix DIR, --clean, ...) in the
# background, and gives the script its environment (DISPLAY, XAUTHORITY,
# WAYLAND_DISPLAY, WINEPREFIX, ...) until desktop_stop. The desktop ends
# with the script at the latest, however the script ends: it watches the
# script's process. Returns 77 where a piece is missing on this
# machine, with the reason on the error output, and non-zero on any other
# failure (an installed piece that does not start among them). One desktop at a time.
# Usage: desktop_start OPTION...
desktop_start() {
  local entry name status=0 from to
  local -A given=()
  coproc DESKTOP {
    exec "$desktop_session" "$@" -- "$desktop_session" hold "$$"
  }
  desktop_pid=$DESKTOP_PID from=${DESKTOP[0]} to=${DESKTOP[1]}
  # As declarations of the script's own, not of this function.
  desktop_restore=$(export -p | sed 's/^declare -\([a-z]*\)x/declare -g\1x/')
  while IFS= read -r -d '' entry <&"$from"; do
    if [ -z "$entry" ]; then
      # The programs the script starts need not inherit the pipe.
      exec {from}<&- {to}>&-
      # What the desktop took out of the environment goes here too.
      for name in $(compgen -e); do
        case $name in SHLVL | _ | PWD | OLDPWD) continue ;; esac
        [ -n "${given[$name]:-}" ] || unset "$name" 2>/dev/null || true
      done
      return 0
    fi
    name=${entry%%=*}
    [[ $name =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] || continue
    given[$name]=1
    export "$entry"
  done
  wait "$desktop_pid" || status=$?
  desktop_pid=''
  return "$((status == 0 ? 1 : status))"
}

# Ends the desktop started last, and waits until all of it has ended; gives
# the script back the environment it had before.
desktop_stop() {
  [ -n "$desktop_pid" ] || return 0
  kill "$desktop_pid" 2>/dev/null || true
  wait "$desktop_pid" 2>/dev/null || true
  desktop_pid=''
  local name
  for name in $(compgen -e); do
    case $name in SHLVL | _ | PWD | OLDPWD) continue ;; esac
    unset "$name" 2>/dev/null || true
  done
  eval "$desktop_restore"
}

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
