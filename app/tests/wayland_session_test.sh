#!/usr/bin/env bash
# The real program in a Wayland session with an X server beside it: weston's headless
# backend with Xwayland, and Qt's Wayland plugin (qt6-wayland) installed. With
# QT_QPA_PLATFORM unset the window opens as an X window (on Xwayland), where it keeps its
# designed place and device pixels; with QT_QPA_PLATFORM=wayland, the user's choice, it
# is a Wayland client and no X window. Skips (exit 77) only where weston, Xwayland or the
# Wayland plugin is not installed (the test command installs them); a session that does
# not come up is a failure. Usage: wayland_session_test.sh BINARY
set -euo pipefail
program=$1

skip() {
  echo "SKIP: $*"
  exit 77
}
[[ $(dpkg-query -W -f='${db:Status-Status}' qt6-wayland 2>/dev/null || true) == installed ]] ||
  skip "Qt's Wayland plugin (qt6-wayland) is not installed"
command -v weston >/dev/null || skip "weston is not installed"
command -v Xwayland >/dev/null || skip "Xwayland is not installed"
here=$(cd "$(dirname "$0")" && pwd)

runtime=$(mktemp -d)  # private (0700), as XDG_RUNTIME_DIR must be
weston_pid=""
pid=""
# Should this script be killed, the session is ended all the same.
# shellcheck source=scripts/lib/watch-over.sh
source "$here/../../scripts/lib/watch-over.sh"
watch_over "$runtime"
cleanup() {
  kill "$watcher" 2>/dev/null || true
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xwayland listens in the X servers' shared socket folder, which a machine that has not run
# an X server yet lacks; it is made as an X server run by root makes it. It cannot be a
# folder of this test: weston's Xwayland module binds /tmp/.X11-unix/X<n> and writes its
# lock /tmp/.X<n>-lock by those fixed paths (nothing in its options or environment moves
# them) and gives up where the folder is missing. Only a private mount namespace could put
# another folder there, which needs root or user namespaces that a machine may not allow.
# Both files are weston's own and go with it; the folder stays, as every X server leaves it.
if [[ ! -d /tmp/.X11-unix ]]; then
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
fi

socket=binomial-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --socket="$socket" \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
watch_pid "$runtime" "$weston_pid"
# Its log names the X display, which starts on first use. A machine under load may take a
# while: up to a minute, as long as weston runs.
display=""
for _ in $(seq 600); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" | head -n1)
  [[ -n "$display" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$display" ]]; then
  tail -n 20 "$runtime/weston.log"
  echo "FAIL: weston with Xwayland did not start a session ($(kill -0 "$weston_pid" 2>/dev/null && echo "still starting after 60 s" || echo "weston ended"))" >&2
  exit 1
fi

# shellcheck source=scripts/lib/test-steps.sh
source "$here/../../scripts/lib/test-steps.sh"

# Starts the program in the session ($pid), QT_QPA_PLATFORM as given ("" for unset).
start_in_session() {
  local platform=$1
  if [[ -n "$platform" ]]; then
    env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY="$display" QT_QPA_PLATFORM="$platform" \
      "$program" 2>/dev/null &
  else
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY="$display" \
      "$program" 2>/dev/null &
  fi
  pid=$!
  watch_pid "$runtime" "$pid"
}

# Prints the visible X window named Form1 that shows up within $1 seconds, if any.
find_x_window() {
  DISPLAY="$display" timeout "$1" xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -n1 || true
}

start_in_session ""
window=$(find_x_window 15)
[[ -n "$window" ]] || fail "no X window named Form1 with QT_QPA_PLATFORM unset"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The user's choice wins: a Wayland client, running, with no X window.
start_in_session wayland
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the program did not run as a Wayland client"
window=$(find_x_window 2)
[[ -z "$window" ]] || fail "QT_QPA_PLATFORM=wayland still opened an X window"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""

finish
