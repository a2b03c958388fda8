#!/usr/bin/env bash
# The real program on an X server with a window manager (run under scripts/lib/with-x11.sh):
# the window's place and size, and that Exit (by the keyboard) and the window's close
# command both end the program at once with exit code 0. Usage: x11_program_test.sh BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_steps.sh"

# Waits up to 5 s for the program to end and checks its exit code.
expect_exit_zero() {
  local what=$1
  if ! ended_within "$pid" 50; then
    kill "$pid"
    fail "$what did not end the program"
    return
  fi
  local code=0
  wait "$pid" || code=$?
  [[ $code -eq 0 ]] || fail "$what: exit code $code"
}

start_program
read_client_geometry
# openbox draws a 1-pixel border and a 19-pixel title bar round the client area.
[[ "$left,$top" == "193,127" ]] || fail "client area at $left,$top, expected 193,127 (outer frame at 192,107)"
[[ "${width}x$height" == "416x263" ]] || fail "client area ${width}x$height, expected 416x263"
# GO holds the focus: Space clicks it (nothing to see yet); Tab moves to Exit, Return clicks it.
xdotool windowactivate --sync "$window" key --clearmodifiers space
sleep 0.2
kill -0 "$pid" 2>/dev/null || fail "Space on GO ended the program"
xdotool key --clearmodifiers Tab Return
expect_exit_zero "Tab, Return on Exit"

start_program
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
expect_exit_zero "the window's close command"

finish
