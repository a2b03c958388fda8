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
# under scripts/lib/with-x11.sh, e.g. `with-x11.sh with-wine.sh x86_64 ctest ...`; the prefix
# is then made on that display too.
#
# Two loaders: `wine` is Debian's command (its 32-bit loader where the kernel runs 32-bit
# programs, which starts 64-bit programs through the 64-bit one), and `wine64` is always
# the 64-bit loader. Ask `wine64` for what 64-bit programs see (their Program Files, their
# registry view); the 32-bit `C:\windows\syswow64\*.exe` programs for what 32-bit ones see.
#
# ARCH i686 needs a kernel that runs 32-bit programs (scripts/lib/kernel-runs-32bit.sh);
# where it does not, this says so in one line and exits 77 without running COMMAND. Where
# it does, Wine's 32-bit loader (wine32:i386) must start: if not, that is a failure.
#
# The Wine server stays up between the programs of a run, and ends 30 s after the last one
# (never later); should this script be killed, the prefix's server and programs are ended
# and the prefix removed all the same (scripts/lib/when-gone.sh).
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
here=$(cd "$(dirname "$0")" && pwd)
runs_32bit=1
"$here/kernel-runs-32bit.sh" >/dev/null || case $? in
  1) runs_32bit=0 ;;
  *) echo "with-wine: cannot tell whether this machine runs 32-bit programs" >&2; exit 1 ;;
esac
if [[ $arch == i686 && $runs_32bit == 0 ]]; then
  echo "with-wine: this machine's kernel runs no 32-bit programs: nothing of the i686 target is run"
  exit 77
fi

workdir=$(mktemp -d "${TMPDIR:-/tmp}/with-wine.XXXXXX")
export WINEPREFIX="$workdir/prefix"
# Wine keeps its server's socket in a folder of its own under TMPDIR, which outlives the
# server: a temporary folder inside this run's, removed with it. (COMMAND gets it too.)
export TMPDIR="$workdir/tmp"
mkdir "$TMPDIR"
# Ends the prefix's server and with it every program of the prefix, then removes it.
# shellcheck disable=SC2016 # the inner shell expands $1
end_wine=(bash -c 'wineserver -k 2>/dev/null; timeout 30 wineserver -w 2>/dev/null; rm -rf "$1"' _ "$workdir")
# Should this script be killed, the watcher does it all the same.
setsid "$here/when-gone.sh" $$ "${end_wine[@]}" </dev/null >/dev/null 2>&1 &
watcher=$!
cleanup() {
  kill "$watcher" 2>/dev/null || true
  "${end_wine[@]}" || true
}
trap cleanup EXIT

loader32=/usr/lib/wine/wine
loader64=/usr/lib/wine/wine64
[[ -x $loader64 ]] || { echo "with-wine: no 64-bit Wine loader at $loader64 (Debian package wine64)" >&2; exit 1; }
mkdir "$workdir/bin"
printf '#!/bin/sh\nexec %s "$@"\n' "$loader64" >"$workdir/bin/wine64"
chmod +x "$workdir/bin/wine64"
if ((runs_32bit)); then
  # Debian's `wine` then starts the 32-bit loader: it must start (tried more than once,
  # as a start can fail under load).
  started32=0
  for _ in 1 2 3; do
    "$loader32" --version >/dev/null 2>&1 && { started32=1; break; }
    sleep 1
  done
  ((started32)) || {
    echo "with-wine: this machine runs 32-bit programs, but Wine's 32-bit loader $loader32 does not start (Debian package wine32:i386)" >&2
    exit 1
  }
else
  # Debian's `wine` would try the 32-bit loader, which cannot start here: `wine` is the
  # 64-bit loader, which runs every 64-bit program (and refuses 32-bit ones).
  cp "$workdir/bin/wine64" "$workdir/bin/wine"
  export WINELOADER="$loader64"
fi
export PATH="$workdir/bin:$PATH"

# One Wine server for the whole run: without it, each program that starts after a pause
# starts the server and the prefix's services again (seconds each, once per CTest test).
mkdir -p "$WINEPREFIX"
wineserver -p30
wine wineboot -i >/dev/null 2>&1 || { echo "with-wine: wineboot could not make the prefix" >&2; exit 1; }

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
