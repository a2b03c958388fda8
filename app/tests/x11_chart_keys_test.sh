#!/usr/bin/env bash
# The values tip of the keyboard on a real X server with a window manager (run under
# scripts/lib/with-x11.sh), read from the screen's pixels: after Tab to the chart, Home,
# Right and Right it shows; Escape, and the focus leaving the chart, take it off the screen,
# leaving the window's pixels as they were before the keys. Usage: x11_chart_keys_test.sh BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_steps.sh"
shots=$(mktemp -d)

start_program
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$shots"' EXIT
press_go_and_wait_for_maximised
# The window's client area on the screen, as a picture.
shoot() {
  sleep 1
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$shots/$1.png"
}
# The number of pixels that differ between two pictures.
differing() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true; }

# The pointer away from the window's chart, so that only the keyboard's tip can show.
xdotool mousemove 5 5
# GO has the focus: GO, Exit, N, p, then the chart.
xdotool key --clearmodifiers Tab Tab Tab Tab
shoot before
xdotool key --clearmodifiers Home Right Right
shoot tip
[[ "$(differing before tip)" != 0 ]] || fail "no values tip on the screen after Home, Right, Right"
xdotool key --clearmodifiers Escape
xdotool mousemove 1000 5
shoot escaped
[[ "$(differing before escaped)" == 0 ]] ||
  fail "after Escape $(differing before escaped) pixels differ from the window before the keys (a tip left on the screen)"

# The focus leaving the chart takes the tip away as well.
xdotool key --clearmodifiers Home
shoot tip_again
[[ "$(differing before tip_again)" != 0 ]] || fail "no values tip on the screen after Home"
xdotool key --clearmodifiers Tab
shoot left
# The focus moved to GO, whose look may change with it: compare the chart alone.
chart_differing=$(compare -metric AE "$shots/before.png[${width}x$((height - 27))+0+27]" \
  "$shots/left.png[${width}x$((height - 27))+0+27]" null: 2>&1 || true)
[[ "$chart_differing" == 0 ]] || fail "after Tab away from the chart $chart_differing pixels of the chart area differ (a tip left)"

finish
