# shellcheck shell=bash
# Steps shared by the checks of the Windows release under Wine (sourced, not run). They expect
# the prefix of scripts/lib/with-wine.sh (WINEPREFIX) and the display of scripts/lib/with-x11.sh.

# shellcheck source=scripts/lib/test-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/test-steps.sh"

# Wine's console programs end their lines with CR LF.
strip_cr() { tr -d '\r'; }

# A console program of the prefix's own with bitness $1 (32 or 64), and the loader that
# starts it: the 64-bit one from the 64-bit system folder, the 32-bit one from syswow64. Each
# bitness sees its own Program Files and its own registry view, so a fact of one bitness is
# asked of a program of that bitness (Debian's `wine` alone starts a 32-bit `cmd` wherever
# 32-bit programs run).
system_program() {
  case $1 in
    64) echo "wine64 C:\windows\system32\\$2.exe" ;;
    32) echo "wine C:\windows\syswow64\\$2.exe" ;;
    *) echo "system_program: bitness $1" >&2; return 1 ;;
  esac
}

# The environment of the prefix's programs of bitness $1 (32 or 64), one NAME=value a line.
windows_environment() {
  local program
  program=$(system_program "$1" cmd) || return
  # shellcheck disable=SC2086 # the loader and the program are two words
  $program /c set 2>/dev/null | strip_cr
}

# Variable $2 of an environment listing ($1). Windows' names ignore case.
variable_of() { sed -n "s/^$2=//Ip" <<<"$1"; }

# The Unix path of a Windows path. (`winepath` itself would start Debian's 32-bit loader.)
unix_path() { wine winepath -u "$1" 2>/dev/null | strip_cr; }

# The values of registry key $2 in registry view $1 (32 or 64), read by a program of that
# bitness, one "name|data" a line; nothing, and a failure, when the key is missing.
registry_values() {
  local listing program
  program=$(system_program "$1" reg) || return
  # shellcheck disable=SC2086 # the loader and the program are two words
  listing=$($program query "$2" "/reg:$1" 2>/dev/null) || return 1
  strip_cr <<<"$listing" | sed -n 's/^    \([^ ]*\)    REG_[A-Z_]*    /\1|/p'
}

# Data of value $2 in a listing of registry_values ($1); empty when missing.
value_of() { awk -F'|' -v name="$2" '$1 == name { sub(/^[^|]*\|/, ""); print }' <<<"$1"; }

# Whether a process of this prefix has a command line that matches the extended regular
# expression $1.
prefix_runs() {
  local pid
  for pid in $(pgrep -f -- "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

# Everything the prefix holds, one line each: the files and folders of drive C: and the
# registry's keys and value names. Values are left out: Wine rewrites many (device
# timestamps) at each start. Call it when no program of the test runs.
snapshot() {
  # The registry files are current once the Wine server has saved them on ending; then a
  # server that stays, as scripts/lib/with-wine.sh starts one, takes its place.
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w || fail "the Wine server did not end within 60 s: the registry files may be old"
  {
    (cd "$WINEPREFIX/drive_c" && find . | sed 's/^\./file C:/')
    local hive
    for hive in system user; do
      # Keys are "[Path\\Key] stamp"; values start with "Name"= or @=.
      awk -v hive="$hive" '
        /^\[/ { key = $0; sub(/^\[/, "", key); sub(/\] [0-9]+$/, "", key); print "key " hive "\\" key; next }
        /^"([^"\\]|\\.)*"=/ { match($0, /^"([^"\\]|\\.)*"=/); print "value " hive "\\" key "\\" substr($0, 1, RLENGTH - 1) }
        /^@=/ { print "value " hive "\\" key "\\@" }
      ' "$WINEPREFIX/$hive.reg"
    done
  } | LC_ALL=C sort -u
  wineserver -p30 >&2
}

# Starts a program with "$@" (a program or, through `start /wait`, a shortcut), sees its
# window "Form1", checks that the process behind it runs $expected_program (a Windows path),
# closes the window and checks that the program ends with exit code 0.
run_and_close() {
  local what=$1 expected_program=$2
  shift 2
  "$@" 2>/dev/null &
  local launcher=$!
  local window="" title process started
  # Polled rather than `search --sync`, which waits forever and gives up on the X error of a
  # window that goes away while it looks (Wine makes and drops some at start).
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n1) || true
    [[ -n $window ]] && break
    sleep 0.2
  done
  if [[ -z $window ]]; then
    fail "$what: no window named Form1"
    kill "$launcher" 2>/dev/null || true
    wineserver -k || true
    return
  fi
  # xdotool matches names ignoring case: read the exact title.
  title=$(xprop -id "$window" _NET_WM_NAME) || true
  [[ $title == '_NET_WM_NAME(UTF8_STRING) = "Form1"' ]] || fail "$what: window title is $title"
  process=$(xdotool getwindowpid "$window") || true
  started=$(tr '\0' '\n' <"/proc/$process/cmdline" | head -n1) || true
  [[ ${started,,} == "${expected_program,,}" ]] || fail "$what: the window belongs to $started, expected $expected_program"

  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  for _ in $(seq 100); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$launcher" 2>/dev/null; then
    fail "$what: the program did not end within 10 s of closing its window"
    kill "$process" 2>/dev/null || true
  fi
  local code=0
  wait "$launcher" || code=$?
  [[ $code -eq 0 ]] || fail "$what: exit code $code"
}
