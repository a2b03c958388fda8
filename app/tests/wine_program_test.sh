#!/usr/bin/env bash
# The Windows program under Wine on an X server with a window manager, driven from the
# keyboard as a person would: the window's title, place and size; GO maximises and draws
# the chart, the same pixels as the chart drawn on the build machine; p = 0 and a bad N
# show their error boxes, which Return closes; Exit ends the program with exit code 0.
# Run it under scripts/lib/with-x11.sh and scripts/lib/with-wine.sh:
#   with-x11.sh with-wine.sh x86_64 wine_program_test.sh binomial.exe message_box_probe.exe
# BINOMIAL_CHART_REFERENCE names the host program chart_reference_image; without it the
# test fails, unless BINOMIAL_CHART_COMPARISON=off leaves the comparison out on purpose. A
# folder named by BINOMIAL_TEST_ARTIFACTS receives the pictures of a failed comparison.
set -euo pipefail
program=$1
probe=$2
reference=${BINOMIAL_CHART_REFERENCE:-}
work=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# fail, read_client_geometry (under Wine the X window is the client area itself),
# press_go_and_wait_for_maximised and finish.
source "$(dirname "$0")/x11_steps.sh"

# The exact title of an X window (xdotool matches names ignoring case).
title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# Waits, with a bound, for a visible window whose name is exactly $1; prints its id.
wait_for_window() {
  local id
  for id in $(timeout "${2:-30}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null); do
    if [[ "$(title_of "$id")" == "$1" ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The pixels of the screen's rectangle WIDTHxHEIGHT+X+Y, as a PPM file.
grab() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$1" +repage "$2"
}

# Opens the message box that the keys in $@ raise (on the focused control), checks its
# caption and text, and closes it with Return.
expect_message_box() {
  local expected_text=$1
  shift
  xdotool key --clearmodifiers "$@"
  local box
  box=$(wait_for_window binomial 20) || { fail "no message box captioned \"binomial\" after $*"; return; }
  local probe_output
  probe_output=$(wine "$probe" binomial 2>/dev/null) || { fail "message_box_probe found no box"; return; }
  local text=${probe_output%$'\n'*}
  [[ "$text" == "$expected_text" ]] || fail "message box text \"$text\", expected \"$expected_text\""
  # The box draws its text in a font that has every character: no boxes instead of kana.
  [[ "${probe_output##*$'\n'}" == "glyphs: all" ]] || fail "message box font: ${probe_output##*$'\n'}"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
  for _ in $(seq 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "Return did not close the message box"
}

# Selects the whole text of the focused edit box and types another.
replace_text() { xdotool key --clearmodifiers End shift+Home && xdotool type --delay 50 "$1"; }

# The faces the program asks for are mapped to the IPA fonts in the prefix, as a program
# of its bitness reads the registry.
if [[ $(file -b "$program") == PE32+* ]]; then
  reg='wine64 C:\windows\system32\reg.exe'
else
  reg='wine C:\windows\syswow64\reg.exe'
fi
# shellcheck disable=SC2086 # the loader and the program are two words
replacements=$($reg query 'HKCU\Software\Wine\Fonts\Replacements' 2>/dev/null | tr -d '\r')
grep -q 'MS PGothic *REG_SZ *IPAPGothic' <<<"$replacements" || fail "no font mapping in the Wine prefix"

wine "$program" 2>/dev/null &
pid=$!
# The first window of a new prefix takes a while: Wine starts its desktop process first.
window=$(wait_for_window Form1 60) || { fail "no window titled exactly Form1"; exit 1; }

read_client_geometry
# An outer corner at (192, 107) puts the client area 4 pixels right and 23 down under openbox.
[[ "$left,$top" == "196,130" ]] || fail "client area at $left,$top, expected 196,130"
[[ "${width}x$height" == "416x263" ]] || fail "client area ${width}x$height, expected 416x263"

# The pointer rests on what becomes the title bar: over the chart it raises the value tip.
xdotool mousemove 960 5
# GO holds the focus at start: Space clicks it. The window is maximised before it returns.
press_go_and_wait_for_maximised
[[ "$width" == 1920 ]] || fail "client width $width after GO, expected the maximised 1920"

# The image control lies under the 25-pixel buttons across the client area; the edit
# boxes, 27 pixels tall, cover its first two rows.
image_left=$left
image_top=$((top + 25))
image_width=$width
image_height=$((height - 25))
if [[ ${BINOMIAL_CHART_COMPARISON:-} == off ]]; then
  echo "BINOMIAL_CHART_COMPARISON=off: the chart is not compared"
elif [[ -z "$reference" || ! -x "$reference" ]]; then
  fail "BINOMIAL_CHART_REFERENCE does not name the program chart_reference_image ('$reference'): the chart cannot be compared"
else
  label_top=$("$reference" "$image_width" "$image_height" 5 0.5 "$work/expected.ppm")
  rows=$((label_top - 2))
  grab "${image_width}x${rows}+${image_left}+$((image_top + 2))" "$work/shown.ppm"
  convert "$work/expected.ppm" -crop "${image_width}x${rows}+0+2" +repage "$work/expected_rows.ppm"
  differing=$(compare -metric AE "$work/shown.ppm" "$work/expected_rows.ppm" null: 2>&1 || true)
  if [[ "$differing" != 0 ]]; then
    fail "chart above the labels: $differing pixels differ from the reference chart"
    [[ -z "${BINOMIAL_TEST_ARTIFACTS:-}" ]] ||
      cp "$work/screen.png" "$work/shown.ppm" "$work/expected_rows.ppm" "$BINOMIAL_TEST_ARTIFACTS/"
  fi
fi

# p = 0: Tab from GO passes Exit and the N box to the p box; from there, with a chart
# drawn, Tab reaches the chart, then GO.
xdotool key --clearmodifiers Tab Tab Tab
replace_text 0
expect_message_box "Invalid values for a and b." Tab Tab space
# The table is computed before anything is drawn: the chart area stays white.
grab "${image_width}x$((image_height - 2))+${image_left}+$((image_top + 2))" "$work/white.ppm"
colours=$(identify -format '%k %[hex:p{0,0}]' "$work/white.ppm")
[[ "$colours" == "1 FFFFFF" ]] || fail "chart area after the error: $colours (colours, first pixel), expected only white"

# A bad N: the message in Japanese. From GO, Tab twice reaches the N box; p, converted
# first, is the valid 0. Two more Tabs lead back to GO: after the failed GO the chart is
# no tab stop.
xdotool key --clearmodifiers Tab Tab
replace_text abc
expect_message_box "'abc' は整数ではありません." Tab Tab space

# Exit: Tab from GO, Space.
xdotool key --clearmodifiers Tab space
if ! ended_within "$pid" 100; then
  fail "Exit did not end the program"
else
  code=0
  wait "$pid" || code=$?
  pid=""
  [[ $code -eq 0 ]] || fail "exit code $code after Exit, expected 0"
fi

finish
