#!/usr/bin/env bash
# Takes docs/screenshot.png: the real program after GO with its default texts, on a
# private 1280x800 X server with openbox. Usage: screenshot.sh [BINARY]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/app/binomial}
XVFB_SCREEN=1280x800x24 "$root/scripts/lib/with-x11.sh" bash -c '
  set -euo pipefail
  "$1" 2>/dev/null &
  pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Form1$" | head -n1)
  xdotool windowactivate --sync "$window" key --clearmodifiers space
  sleep 2
  import -window root "$2"
  kill "$pid"
' _ "$program" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
