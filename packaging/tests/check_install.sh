#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out the program, its menu entry and its icon.
# Usage: check_install.sh <cmake> <build-dir> <packaging-source-dir> <with-png-icon: 0|1>
set -euo pipefail
cmake=$1 build=$2 sources=$3 with_png_icon=$4
source "$(dirname "$0")/layout.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
check_layout "$work/prefix"
cmp "$sources/binomial.desktop" "$work/prefix/share/applications/binomial.desktop" ||
  fail "the installed menu entry differs from its source"
cmp "$sources/binomial.svg" "$work/prefix/share/icons/hicolor/scalable/apps/binomial.svg" ||
  fail "the installed icon differs from its source"
echo "installed layout is complete"
