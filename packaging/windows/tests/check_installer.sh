#!/usr/bin/env bash
# Checks the Windows release in DIST_DIR (made by scripts/package-windows.sh): for each target,
# the zip and the installer carry the program for that target in the project's version, and
# under Wine (release_under_wine.sh, one fresh prefix per target) the installer installs, the
# installed program starts and the uninstaller leaves nothing behind, and the zip's program
# starts. Where this machine's kernel runs no 32-bit programs, the i686 target gets the
# checks that need no Wine and says so in one line. About 2 minutes a target. Counts its
# checks (per target: the files, three ways to install, the zip) as tests.
# Usage: check_installer.sh DIST_DIR [ARCH...]   (default: x86_64 i686)
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $(basename "$0") DIST_DIR [x86_64|i686...]" >&2; exit 2; }
dist=$(cd "$1" && pwd)
shift
arches=("$@")
[[ ${#arches[@]} -gt 0 ]] || arches=(x86_64 i686)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
version=$(sed -n 's/^project(binomial_chart VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"
runs_32bit=1
"$root/scripts/lib/kernel-runs-32bit.sh" || case $? in
  1) runs_32bit=0 ;;
  *) exit 1 ;;
esac
# The checks under Wine of one target: three ways to install, and the zip.
checks_under_wine=4
passed=0 failed=0 skipped=0
# shellcheck source=scripts/lib/test-steps.sh
source "$root/scripts/lib/test-steps.sh"

# The version a user sees in a file's properties (its version resource's ProductVersion).
product_version() { strings -el "$1" | sed -n '/^ProductVersion$/{n;p;q}'; }

# Checks that need no Windows: names, contents, machine type, version, dependencies.
check_files() {
  local arch=$1 flavour=$2 machine=$3 zip=$4 installer=$5
  local unpacked
  unpacked=$(mktemp -d)
  local top=binomial-chart-$version-$flavour
  local listing
  listing=$(cmake -E tar tf "$zip" | grep -v '/$' | LC_ALL=C sort | paste -sd ' ')
  [[ $listing == "$top/README.txt $top/binomial.exe" ]] ||
    fail "$arch: the zip holds '$listing', expected $top/ with binomial.exe and README.txt"
  (cd "$unpacked" && cmake -E tar xf "$zip")
  local program=$unpacked/$top/binomial.exe readme=$unpacked/$top/README.txt
  file -b "$program" | grep -q "^$machine" || fail "$arch: binomial.exe is $(file -b "$program"), expected $machine"
  file -b "$installer" | grep -q "^$machine" || fail "$arch: the installer is $(file -b "$installer"), expected $machine"
  # Windows has no lib*.dll of its own: such an import is a compiler runtime left out.
  local runtime
  runtime=$(objdump -p "$program" | sed -n 's/^\tDLL Name: \(lib.*\)/\1/Ip' | paste -sd ' ')
  [[ -z $runtime ]] || fail "$arch: binomial.exe needs $runtime, which neither Windows nor the zip has"
  [[ $(product_version "$program") == "$version"* ]] ||
    fail "$arch: binomial.exe's product version is '$(product_version "$program")', expected $version"
  [[ $(product_version "$installer") == "$version" ]] ||
    fail "$arch: the installer's product version is '$(product_version "$installer")', expected $version"
  [[ $(head -n1 "$readme") == "Binomial chart $version"$'\r' ]] ||
    fail "$arch: README.txt does not start with 'Binomial chart $version' and a Windows line end"
  ! grep -q $'[^\r]$' "$readme" || fail "$arch: README.txt has lines without a Windows line end"
  rm -rf "$unpacked"
}

for arch in "${arches[@]}"; do
  # The file names' part for the target, and file(1)'s description of its programs.
  case $arch in
    x86_64) flavour=win64 machine="PE32+ executable (GUI) x86-64" ;;
    i686) flavour=win32 machine="PE32 executable (GUI) Intel 80386" ;;
    *) echo "unknown target $arch" >&2; exit 2 ;;
  esac
  echo "== $arch"
  started=$SECONDS
  zip=$dist/binomial-chart-$version-$flavour.zip
  installer=$dist/binomial-chart-$version-$flavour-setup.exe
  if [[ ! -f $zip || ! -f $installer ]]; then
    fail "$arch: $zip or $installer is missing"
    failed=$((failed + 1 + checks_under_wine))
    continue
  fi
  failures_before=$failures
  check_files "$arch" "$flavour" "$machine" "$zip" "$installer"
  if ((failures == failures_before)); then passed=$((passed + 1)); else failed=$((failed + 1)); fi

  if [[ $arch == i686 && $runs_32bit == 0 ]]; then
    echo "== i686: files checked; not run under Wine: this machine's kernel runs no 32-bit programs"
    skipped=$((skipped + checks_under_wine))
    continue
  fi
  results=$(mktemp)
  "$root/scripts/lib/with-x11.sh" "$root/scripts/lib/with-wine.sh" "$arch" \
    "$here/release_under_wine.sh" "$arch" "$version" "$installer" "$zip" "$results" ||
    fail "$arch: the checks under Wine failed"
  ran=$(grep -c '^passed|' "$results" || true)
  passed=$((passed + ran))
  # A check that did not get to say its result failed.
  failed=$((failed + checks_under_wine - ran))
  rm -f "$results"
  echo "== $arch: done in $((SECONDS - started)) s"
done

record_result "Windows release" "$passed" "$failed" "$skipped"
if [[ $failures -eq 0 ]]; then
  echo "PASS"
else
  echo "$failures failure(s)" >&2
  exit 1
fi
