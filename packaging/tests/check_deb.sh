#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it declares and holds, and
# that the program it carries starts the way its menu entry says. Nothing is installed into
# the system: the package is unpacked into a temporary folder.
# Usage: check_deb.sh <cpack> <build-dir> <with-png-icon: 0|1>
set -euo pipefail
cpack=$1 build=$2 with_png_icon=$3
source "$(dirname "$0")/layout.sh"

work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate file readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --test installs it)"
done

# -B keeps the staging folders out of the build tree, so runs side by side do not meet.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb --field "$deb" "$1"; }

# Control fields.
[[ $(field Package) == binomial-chart ]] || fail "Package is '$(field Package)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Section) == math ]] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer is not 'name <address>': '$(field Maintainer)'"
description=$(field Description)
[[ $(head -n1 <<<"$description") == *binomial* ]] || fail "the summary line does not say what the program is"
(($(wc -l <<<"$description") >= 2)) || fail "the description has no extended text"

# Dependencies: the libraries the program links, found by dpkg-shlibdeps, and the fonts
# its Japanese face names are mapped to.
depends=$(field Depends)
echo "Depends: $depends"
declared=$(tr ',|' '\n' <<<"$depends" | sed 's/([^)]*)//; s/[[:space:]]//g' | grep -v '^$')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic; do
  grep -qx -- "$needed" <<<"$declared" || fail "Depends lacks $needed"
done

# Every clause of Depends is met on this machine, where the program was built and runs:
# a misspelt name or an impossible version shows here without installing anything.
installed_version() {
  dpkg-query -W -f='${db:Status-Status} ${Version}\n' "$1" 2>/dev/null | sed -n 's/^installed //p' | head -n1
}
satisfied() { # one alternative: name [(op version)]
  local name op version have
  local words=${1//[()]/ }
  read -r name op version <<<"$words"
  have=$(installed_version "$name")
  [[ -n $have ]] || return 1
  [[ -z $op ]] || dpkg --compare-versions "$have" "$op" "$version"
}
while IFS= read -r clause; do
  met=0
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    if satisfied "$alternative"; then met=1; break; fi
  done
  ((met)) || fail "the dependency '$clause' is not met here"
done < <(tr ',' '\n' <<<"$depends")

# Contents: owned by root, the usual modes, nothing outside /usr.
listing=$(dpkg-deb --contents "$deb")
if grep -v ' root/root ' <<<"$listing"; then fail "entries above are not owned by root/root"; fi
grep -Eq '^-rwxr-xr-x .* \./usr/bin/binomial$' <<<"$listing" || fail "usr/bin/binomial is not a 0755 file"
if grep -E '^d' <<<"$listing" | grep -v '^drwxr-xr-x '; then fail "directories above are not 0755"; fi

root=$work/root
dpkg-deb --extract "$deb" "$root"
[[ $(ls -A "$root") == usr ]] || fail "the package installs outside /usr: $(ls -A "$root")"
check_layout "$root/usr"
file -b "$root/usr/bin/binomial" | grep -q ', stripped' || fail "the program in the package is not stripped"
if readelf -d "$root/usr/bin/binomial" | grep -E 'RPATH|RUNPATH'; then fail "the installed program keeps a run path"; fi

# Start the program as the menu would: the Exec command, found on PATH (or, when absolute,
# under the unpacked root), with field codes like %f dropped.
entry=$root/usr/share/applications/binomial.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -ra command <<<"${exec_line//%[fFuUick]/}"
((${#command[@]} >= 1)) || fail "the menu entry has no Exec command"
export PATH="$root/usr/bin:$PATH"
if [[ ${command[0]} == /* ]]; then command[0]=$root${command[0]}; fi
program=$(command -v "${command[0]}") || fail "Exec names '${command[0]}', which the package does not provide"
[[ $program == "$root"/* ]] || fail "Exec runs $program, not the program from the package"
try_exec=$(sed -n 's/^TryExec=//p' "$entry")
if [[ -n $try_exec ]]; then command -v "$try_exec" >/dev/null || fail "TryExec names '$try_exec', which is not there"; fi

# A window program runs until it is closed: alive after a second means it started.
mkdir -m 700 "$work/runtime"
command[0]=$program
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime "${command[@]}" >"$work/program.log" 2>&1 &
program_pid=$!
sleep 1
if ! kill -0 "$program_pid" 2>/dev/null; then
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  cat "$work/program.log" >&2
  fail "'$exec_line' ended within a second (exit status $status)"
fi
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "the package declares its dependencies, holds the expected files, and its menu entry starts the program"
