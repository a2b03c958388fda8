#!/usr/bin/env bash
# Runs a command on a private headless X server (Xvfb, 1920x1080x24 or $XVFB_SCREEN) with the openbox
# window manager, then stops both; should this script be killed, both are stopped all the
# same (scripts/lib/when-gone.sh). Usage: with-x11.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
# Should this script be killed, its servers are ended all the same.
# shellcheck source=scripts/lib/watch-over.sh
source "$here/watch-over.sh"
watch_over "$workdir"
cleanup() {
  kill "$watcher" 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Starts Xvfb, which picks a free display itself and writes its number to fd 3, and
# openbox on it; true once both answer. Under load, with several of these starting at
# once, a server can go away between naming its display and taking connections.
start_display() {
  rm -f "$workdir/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
  xvfb_pid=$!
  watch_pid "$workdir" "$xvfb_pid"
  for _ in $(seq 200); do
    [[ -s "$workdir/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ -s "$workdir/display" ]] || { echo "with-x11: Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$workdir/display")"
  for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.05
  done
  xprop -root >/dev/null 2>&1 || { echo "with-x11: Xvfb on $DISPLAY does not answer" >&2; return 1; }

  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  wm_pid=$!
  watch_pid "$workdir" "$wm_pid"
  # openbox is ready once it names its check window on the root.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "with-x11: openbox did not start" >&2
  cat "$workdir/openbox.log" >&2
  return 1
}

stop_display() {
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  # These two alone: the watcher runs on until this script ends.
  # shellcheck disable=SC2086 # the numbers that are set
  wait $wm_pid $xvfb_pid 2>/dev/null || true
  wm_pid=""
  xvfb_pid=""
}

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
started=0
for attempt in 1 2 3; do
  if start_display; then
    started=1
    break
  fi
  echo "with-x11: attempt $attempt failed, trying again" >&2
  stop_display
done
[[ $started == 1 ]] || exit 1

"$@"
