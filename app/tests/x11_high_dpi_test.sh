#!/usr/bin/env bash
# The real program on an X server whose desktop asks for 144 dpi (Xft.dpi, run under
# scripts/lib/with-x11.sh): the window opens rescaled from its 96 ppi design, and after GO
# the chart is drawn in the screen's own pixels, not scaled up: the 3-pixel axis is
# 3 screen pixels thick with nothing but white and black round it.
# Usage: x11_high_dpi_test.sh BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_steps.sh"
shot=$(mktemp --suffix=.png)

xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"

start_program
trap 'kill "$pid" 2>/dev/null || true; rm -f "$shot"' EXIT
# Designed 416 x 263 at 96 ppi: at least one and a half times that at 144 dpi, halves up.
read_client_geometry
(( width >= 624 && height >= 395 )) || fail "client area ${width}x$height, expected the design rescaled for 144 dpi"

press_go_and_wait_for_maximised
[[ "$width" == 1920 ]] || fail "client width $width after GO, expected the maximised 1920"

import -window root "$shot"
# A column of the chart between the bars of k = 0 and k = 1 (slots of 288 pixels from
# x0 = 96), from below the row of controls down to the bottom of the client area.
column_top=$((top + 100))
colours=$(/usr/bin/convert "$shot" -crop "1x$((height - 100))+$((left + 384))+$column_top" +repage txt:- |
  awk 'NR > 1 {print $3}')
others=$(grep -cv -e '^#FFFFFF' -e '^#000000' <<<"$colours" || true)
[[ "$others" == 0 ]] || fail "$others pixels of the column are neither white nor black: the chart was scaled"
runs=$(awk '/^#000000/ {n++; next} n {print n; n = 0} END {if (n) print n}' <<<"$colours" | paste -sd' ')
[[ "$runs" == 3 ]] || fail "black runs down the column: '$runs', expected the axis alone, 3 pixels thick"

finish
