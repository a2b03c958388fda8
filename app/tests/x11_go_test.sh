#!/usr/bin/env bash
# GO on a real X server with a window manager (run under scripts/lib/with-x11.sh): the window
# is maximised before the layout runs, so the image control and its bitmap span the
# maximised client area and the chart is scaled to it. Usage: x11_go_test.sh BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_steps.sh"
shot=$(mktemp --suffix=.png)

start_program
trap 'kill "$pid" 2>/dev/null || true; rm -f "$shot"' EXIT
press_go_and_wait_for_maximised
[[ "$width" == 1920 ]] || fail "client width $width after GO, expected the maximised 1920"
(( height > 1000 )) || fail "client height $height after GO, expected the maximised height"

import -window root "$shot"
pixel() { /usr/bin/convert "$shot" -format "%[hex:p{$1,$2}]" info:; }

# The image control starts under the 25-pixel buttons and takes the rest of the client area.
image_top=$((top + 25))
image_height=$((height - 25))
# Axis: y0 = Round(0.9 Hi), from x0 = Round(0.05 Wi) over L = Round(0.9 Wi), pen 3 pixels wide.
read -r y0 x0 L < <(awk -v h="$image_height" -v w="$width" 'BEGIN {
  y = h * 0.9; x = w * 0.05; l = w * 0.9
  if (y - int(y) == 0.5 || x - int(x) == 0.5 || l - int(l) == 0.5) { print "tie"; exit }
  printf "%d %d %d\n", int(y + 0.5), int(x + 0.5), int(l + 0.5) }')
[[ "$y0" != tie ]] || { fail "pick a screen without rounding ties"; exit 1; }
axis_row=$((image_top + y0))
for x in $((left + x0)) $((left + x0 + L / 2)) $((left + x0 + L)); do
  [[ "$(pixel "$x" "$axis_row")" == 000000 ]] || fail "axis pixel ($x, $axis_row) is $(pixel "$x" "$axis_row"), expected black"
done
[[ "$(pixel $((left + x0 + L + 3)) "$axis_row")" == FFFFFF ]] || fail "the axis runs past its right end"
# The bitmap spans the maximised area: white to the client area's bottom-right corner.
corner=$(pixel $((left + width - 1)) $((top + height - 1)))
[[ "$corner" == FFFFFF ]] || fail "bottom-right corner is $corner, expected the white chart area"
# The two middle bars of B(5, 0.5) stand 0.8 Hi tall: grey just under their top.
bar_top=$((image_top + y0 - (image_height * 8 + 5) / 10 + 3))
slot=$((L / 6))
for k in 2 3; do
  x=$((left + x0 + k * slot + slot / 2))
  [[ "$(pixel "$x" "$bar_top")" == 969696 ]] || fail "bar $k at ($x, $bar_top) is $(pixel "$x" "$bar_top"), expected grey"
done

finish
