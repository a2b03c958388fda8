#!/usr/bin/env bash
# One target's installer and zip in a fresh Wine prefix (run by check_installer.sh under
# scripts/lib/with-x11.sh and scripts/lib/with-wine.sh). For each way of installing below: a silent
# install puts the program, its Start-menu entry and its uninstall entry where they belong;
# the Start-menu entry starts the installed program; the uninstall entry's quiet command
# removes all of it, so that after the next start of Windows the prefix holds nothing the
# installer made. Then the zip's program starts from the unpacked folder.
# Usage: release_under_wine.sh i686|x86_64 VERSION INSTALLER ZIP
set -Eeuo pipefail
arch=$1 version=$2
installer=$(realpath "$3") zip=$(realpath "$4") results=$5
# shellcheck source-path=SCRIPTDIR source=wine_steps.sh
source "$(dirname "$0")/wine_steps.sh"
trap 'echo "FAIL: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR

# Menu entries for the host desktop are no business of a test.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The prefix is 64-bit Windows: the 32-bit program belongs in the 32-bit Program Files and
# registry view. Each installer is of its program's bitness, and sees the Program Files of
# that bitness as %ProgramFiles%: ask a program of the same bitness.
case $arch in
  x86_64) view=64 ;;
  i686) view=32 ;;
esac
environment=$(windows_environment "$view")
program_files=$(variable_of "$environment" ProgramFiles)
[[ -n $program_files ]] || { echo "FAIL: no ProgramFiles in the environment of $view-bit programs" >&2; exit 1; }
user_programs=$(variable_of "$environment" LOCALAPPDATA)'\Programs'
user_start_menu=$(variable_of "$environment" APPDATA)'\Microsoft\Windows\Start Menu\Programs'
common_start_menu=$(variable_of "$environment" ProgramData)'\Microsoft\Windows\Start Menu\Programs'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\BinomialChart'

mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
zipped_program=$(find "$work/zip" -name binomial.exe)

snapshot >"$work/fresh"

# name | installer switches | folder | registry root | Start-menu folder
ways=(
  "for the current user (the silent default)|/S|$user_programs\\Binomial chart|HKCU|$user_start_menu"
  "for all users|/S /AllUsers|$program_files\\Binomial chart|HKLM|$common_start_menu"
  "for the current user into a chosen folder|/S /CurrentUser /D=C:\\BinomialChart|C:\\BinomialChart|HKCU|$user_start_menu"
)

for way in "${ways[@]}"; do
  IFS='|' read -r name switches folder root start_menu <<<"$way"
  echo "-- $arch installer, $name: $switches"
  started=$SECONDS
  failures_before=$failures
  key="$root\\$uninstall_key"
  # shellcheck disable=SC2086 # the switches are separate words
  wine "$installer" $switches || fail "$name: the installer ended with code $?"

  unix_folder=$(unix_path "$folder")
  installed=$(cd "$unix_folder" 2>/dev/null && find . | LC_ALL=C sort | paste -sd ' ') || true
  [[ $installed == ". ./README.txt ./Uninstall.exe ./binomial.exe" ]] ||
    fail "$name: $folder holds '$installed', expected binomial.exe, README.txt and Uninstall.exe"
  cmp -s "$zipped_program" "$unix_folder/binomial.exe" || fail "$name: the installed binomial.exe differs from the zip's"
  shortcut="$start_menu\\Binomial chart.lnk"
  unix_shortcut=$(unix_path "$shortcut")
  if [[ -f $unix_shortcut ]]; then
    # The shell link's flags (4 bytes at offset 20) say whether it names an icon (0x40).
    flags=$(od -An -tu4 -j20 -N4 "$unix_shortcut" | tr -d ' ')
    ((flags & 0x40)) || fail "$name: the Start-menu entry names no icon"
  else
    fail "$name: no Start-menu entry $shortcut"
  fi

  # name | expected value
  values=(
    "DisplayName|Binomial chart"
    "DisplayVersion|$version"
    "DisplayIcon|$folder\\binomial.exe,0"
    "InstallLocation|$folder"
    "UninstallString|\"$folder\\Uninstall.exe\""
    "QuietUninstallString|\"$folder\\Uninstall.exe\" /S"
    "NoModify|0x1"
    "NoRepair|0x1"
  )
  entry=$(registry_values "$view" "$key") || fail "$name: no uninstall entry $key"
  for row in "${values[@]}"; do
    IFS='|' read -r value_name expected <<<"$row"
    actual=$(value_of "$entry" "$value_name")
    [[ $actual == "$expected" ]] || fail "$name: $key $value_name is '$actual', expected '$expected'"
  done
  [[ -n $(value_of "$entry" Publisher) ]] || fail "$name: $key has no Publisher"
  # EstimatedSize is in KiB: the installed files' total, give or take a rounding per file.
  estimate=$(($(value_of "$entry" EstimatedSize)))
  bytes=$(find "$unix_folder" -type f -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }') || true
  ((estimate * 1024 > bytes - 4096 && estimate * 1024 < bytes + 4096)) ||
    fail "$name: EstimatedSize $estimate KiB for $bytes bytes of files"

  run_and_close "$name: the Start-menu entry" "$folder\\binomial.exe" wine start /wait "$shortcut"

  # The uninstaller copies itself to a new folder ~nsu*.tmp of %TEMP%, starts the copy and
  # returns at once: wait, with a bound, for the copy to have removed the folder and ended.
  quiet_uninstall=$(value_of "$entry" QuietUninstallString)
  uninstaller=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet_uninstall")
  uninstall_switches=${quiet_uninstall#"\"$uninstaller\""}
  # shellcheck disable=SC2086 # the switches after the quoted path are separate words
  wine "$uninstaller" $uninstall_switches || fail "$name: the uninstaller ended with code $?"
  uninstaller_copy='~nsu[^\\]*[.]tmp[\\]'
  for _ in $(seq 300); do
    [[ ! -e $unix_folder ]] && ! prefix_runs "$uninstaller_copy" && break
    sleep 0.1
  done
  ! prefix_runs "$uninstaller_copy" || fail "$name: the uninstaller still runs 30 s after it started"
  [[ ! -e $unix_folder ]] || fail "$name: $folder is still there after the uninstaller: $(ls -A "$unix_folder")"
  ! registry_values "$view" "$key" >/dev/null || fail "$name: $key is still there"

  # Windows deletes the uninstaller's running copy at its next start, as the copy asked.
  wine wineboot -r >/dev/null 2>&1 || fail "$name: Windows did not restart"
  snapshot >"$work/after"
  left=$(LC_ALL=C comm -13 "$work/fresh" "$work/after")
  [[ -z $left ]] || fail "$name: left behind after removal and a restart:"$'\n'"$left"
  if [[ $failures -eq $failures_before ]]; then
    echo "   ok ($((SECONDS - started)) s)"
    echo "passed|installer, $name" >>"$results"
  else
    echo "failed|installer, $name" >>"$results"
  fi
done

echo "-- $arch zip: binomial.exe from the unpacked folder"
started=$SECONDS
failures_before=$failures
zipped_program_path=$(wine winepath -w "$zipped_program" 2>/dev/null | strip_cr)
run_and_close "the zip's program" "$zipped_program_path" wine "$zipped_program_path"
if [[ $failures -eq $failures_before ]]; then
  echo "   ok ($((SECONDS - started)) s)"
  echo "passed|zip" >>"$results"
else
  echo "failed|zip" >>"$results"
fi

[[ $failures -eq 0 ]] || exit 1
