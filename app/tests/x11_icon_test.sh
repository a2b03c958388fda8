#!/usr/bin/env bash
# The real program on an X server (run under scripts/lib/with-x11.sh): its window carries the
# program's own icon (_NET_WM_ICON in the sizes desktops ask for; without one, Qt sets
# none) and a class that names the desktop entry binomial.desktop, by which X11 desktops
# match window and entry. Usage: x11_icon_test.sh BINARY
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_steps.sh"

start_program
icon=$(xprop -id "$window" -notype _NET_WM_ICON)
for size in 16 32 48 64; do
  [[ "$icon" == *"Icon ($size x $size)"* ]] || fail "no $size x $size icon: ${icon:0:120}"
done
class=$(xprop -id "$window" -notype WM_CLASS)
[[ "$class" == *'"binomial"'* ]] || fail "window class does not name the desktop entry: $class"
kill "$pid"
wait "$pid" 2>/dev/null || true
finish
