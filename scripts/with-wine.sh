#!/usr/bin/env bash
# Runs a command in a fresh private Wine prefix, then stops Wine and removes the prefix.
# Usage: with-wine.sh ARCH COMMAND [ARGS...]    (ARCH: i686 or x86_64)
#
# The prefix lives in a temporary folder (WINEPREFIX), so runs never share state, and
# carries what the program's Windows builds expect of a Japanese system: the faces
# "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS Gothic" and "MS PGothic" are mapped to the IPA
# Gothic fonts, and message boxes show Japanese text in IPA Gothic. COMMAND sees
# WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES and may run `wine` any number of
# times (ctest does, once per test).
#
# Console programs need no display. This script starts no X server: for windows, run it
# under scripts/with-x11.sh, e.g. `with-x11.sh with-wine.sh x86_64 ctest ...`; the prefix
# is then made on that display too.
#
# ARCH i686 checks first that this machine runs 32-bit Windows programs (it needs
# wine32:i386); where it does not, it says so and exits 0 without running COMMAND.
set -euo pipefail

usage() {
  echo "usage: $(basename "$0") i686|x86_64 COMMAND [ARGS...]" >&2
  exit 2
}
[[ $# -ge 2 ]] || usage
arch=$1
shift
case "$arch" in
  i686 | x86_64) ;;
  *) usage ;;
esac

# One 64-bit prefix serves both targets: it runs 32-bit programs through its syswow64
# folder, and it is made faster than a 32-bit prefix.
export WINEARCH=win64
export WINEDEBUG=-all
# No prompts to install the .NET and HTML add-ons while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
workdir=$(mktemp -d "${TMPDIR:-/tmp}/with-wine.XXXXXX")
export WINEPREFIX="$workdir/prefix"

cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Debian's `wine` starts the 32-bit loader whenever wine32 is installed, and that loader
# cannot start at all on a kernel without 32-bit support: then `wine` means the 64-bit
# loader, which runs every 64-bit program (and refuses 32-bit ones).
loader32=/usr/lib/wine/wine
loader64=/usr/lib/wine/wine64
if [[ -x "$loader32" && -x "$loader64" ]] && ! "$loader32" --version >/dev/null 2>&1; then
  mkdir "$workdir/bin"
  printf '#!/bin/sh\nexec %s "$@"\n' "$loader64" >"$workdir/bin/wine"
  chmod +x "$workdir/bin/wine"
  export PATH="$workdir/bin:$PATH"
  export WINELOADER="$loader64"
fi

# One Wine server for the whole run: without it, each program that starts after a pause
# starts the server and the prefix's services again (seconds each, once per CTest test).
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot -i >/dev/null 2>&1 || { echo "with-wine: wineboot could not make the prefix" >&2; exit 1; }

if [[ "$arch" == i686 ]]; then
  # A 32-bit program that exits with a known code: the prefix's own 32-bit command shell.
  code=0
  wine 'C:\windows\syswow64\cmd.exe' /c exit 37 >/dev/null 2>&1 || code=$?
  if [[ $code -ne 37 ]]; then
    echo "32-bit Windows programs cannot run here: skipping the i686 tests"
    exit 0
  fi
fi

# The Japanese faces the program names come from the IPA Gothic fonts. Wine's own
# interface face (Tahoma, the face of message boxes) has no Japanese glyphs and links to
# Japanese system fonts that are not there: it links to IPA Gothic instead.
# regedit reads .reg files as UTF-16LE with a byte-order mark when the names are not
# ASCII; a REG_MULTI_SZ value is written as hex(7): its UTF-16LE bytes, two NULs ending it.
multi_string() { printf '%s\0\0' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -s ' \n' ',' | sed 's/^,//; s/,$//'; }
reg_file="$workdir/fonts.reg"
{
  printf '\xff\xfe'
  printf '%s\r\n' \
    'Windows Registry Editor Version 5.00' \
    '' \
    '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"ＭＳ ゴシック"="IPAGothic"' \
    '"ＭＳ Ｐゴシック"="IPAPGothic"' \
    '"MS Gothic"="IPAGothic"' \
    '"MS PGothic"="IPAPGothic"' \
    '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]' \
    "\"Tahoma\"=hex(7):$(multi_string 'ipag.ttf,IPAGothic')" \
    '' | iconv -f UTF-8 -t UTF-16LE
} >"$reg_file"
wine regedit "$reg_file" >/dev/null 2>&1 || { echo "with-wine: regedit could not load the font settings" >&2; exit 1; }

"$@"
