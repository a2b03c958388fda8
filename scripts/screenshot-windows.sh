#!/usr/bin/env bash
# Takes docs/screenshot-windows.png: the Windows program after GO with its default texts,
# under Wine (a fresh prefix, scripts/lib/with-wine.sh) on a private 1280x800 X server with
# openbox. Usage: screenshot-windows.sh [BINOMIAL_EXE]   (default: the x86_64 build's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-windows-x86_64/app/binomial.exe}")
[[ -f $program ]] || { echo "no $program: build it with scripts/build-windows.sh x86_64" >&2; exit 1; }
case $(file -b "$program") in
  PE32+*) arch=x86_64 ;;
  *) arch=i686 ;;
esac

# shellcheck disable=SC2016 # the inner shell expands its arguments
XVFB_SCREEN=1280x800x24 "$root/scripts/lib/with-x11.sh" "$root/scripts/lib/with-wine.sh" "$arch" bash -c '
  set -euo pipefail
  wine "$1" 2>/dev/null &
  # Polled: xdotool search --sync gives up on the X error of a window Wine drops at start.
  window=""
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^Form1$" 2>/dev/null | head -n1) || true
    [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || { echo "no window named Form1" >&2; exit 1; }
  # The pointer rests on the title bar: over a bar it would bring up the bar'"'"'s value.
  xdotool mousemove 640 8
  # GO holds the focus: Space presses it.
  xdotool windowactivate --sync "$window" key --clearmodifiers space
  sleep 2
  import -window root "$2"
  xdotool key --clearmodifiers alt+F4
  wait
' _ "$program" "$root/docs/screenshot-windows.png"
echo "wrote docs/screenshot-windows.png"
