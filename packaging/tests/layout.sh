# shellcheck shell=bash
# Shared by the packaging tests: what an installation lays out under its prefix.
# Sourced; expects with_png_icon (0 or 1) to be set.
# shellcheck disable=SC2154

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected_files() {
  echo bin/binomial
  echo share/applications/binomial.desktop
  echo share/icons/hicolor/scalable/apps/binomial.svg
  if [[ $with_png_icon == 1 ]]; then echo share/icons/hicolor/64x64/apps/binomial.png; fi
}

# The prefix holds exactly the expected files: nothing missing, nothing from the build
# (libraries, tests, headers) carried along.
check_layout() {
  local prefix=$1
  local actual
  actual=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  if [[ $actual != "$(expected_files | LC_ALL=C sort)" ]]; then
    diff <(expected_files | LC_ALL=C sort) <(echo "$actual") >&2 || true
    fail "files under $prefix differ from the expected layout (< expected, > installed)"
  fi
  [[ -x $prefix/bin/binomial ]] || fail "bin/binomial is not executable"
  desktop-file-validate "$prefix/share/applications/binomial.desktop" ||
    fail "desktop-file-validate rejects the menu entry"
  local icon
  icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/binomial.desktop")
  [[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "the menu entry names icon '$icon', which is not in the hicolor theme"
  if [[ $with_png_icon == 1 ]]; then
    file -b "$prefix/share/icons/hicolor/64x64/apps/binomial.png" | grep -q '^PNG image data, 64 x 64,' ||
      fail "the bitmap icon is not a 64 x 64 PNG"
  fi
}
