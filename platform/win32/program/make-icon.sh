#!/usr/bin/env bash
# Makes the Windows program's icon, binomial.ico beside this script, from the desktop
# icon packaging/binomial.svg: every size Windows asks for, 256 x 256 stored as PNG.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../../../packaging/binomial.svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

small=()
for size in 16 20 24 32 40 48 64; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$work/$size.png" "$svg"
  small+=("$work/$size.png")
done
rsvg-convert --width 256 --height 256 --format png --output "$work/256.png" "$svg"
icotool --create --output "$here/binomial.ico" "${small[@]}" --raw="$work/256.png"
