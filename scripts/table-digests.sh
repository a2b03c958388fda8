#!/usr/bin/env bash
# The same probability tables on every home: runs the digest of a fixed set of tables
# (binomial_table_digest, built by each home's build of the tests) on Linux, under Wine for
# x86_64 and i686, and under Node.js for WebAssembly, and compares every home's lines with
# Linux's. A home whose digest differs, or whose build has no digest program, fails; the
# i686 home is left out only where this machine's kernel runs no 32-bit programs, said in
# one line. Run after the stages that build build/, build-windows-ARCH/ and build-node/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

digest=binomial/binomial_table_digest
passed=0 failed=0 skipped=0

# home NAME PROGRAM COMMAND...: runs COMMAND (which runs PROGRAM) into NAME's lines, or
# counts a failure where PROGRAM was not built or did not run.
home() {
  local name=$1 program=$2
  shift 2
  if [[ ! -f $program ]]; then
    echo "table digests: $name: no $program: that home's build did not make it" >&2
    failed=$((failed + 1))
    return
  fi
  if ! "$@" | tr -d '\r' >"$work/$name"; then
    echo "table digests: $name: the digest program failed" >&2
    failed=$((failed + 1))
    rm -f "$work/$name"
  fi
}

home linux "$root/build/$digest" "$root/build/$digest"
# Only the kernel's refusal (exit 1) leaves the i686 home out; no clear answer is a failure,
# as in every other stage.
runs_32bit=1
"$root/scripts/lib/kernel-runs-32bit.sh" >/dev/null || case $? in
  1) runs_32bit=0 ;;
  *)
    echo "table digests: cannot tell whether this machine runs 32-bit programs: windows-i686 not run" >&2
    runs_32bit=unknown
    ;;
esac
for arch in x86_64 i686; do
  if [[ $arch == i686 && $runs_32bit == 0 ]]; then
    echo "table digests: windows-i686 not run: this machine's kernel runs no 32-bit programs"
    skipped=$((skipped + 1))
    continue
  fi
  if [[ $arch == i686 && $runs_32bit == unknown ]]; then
    failed=$((failed + 1))
    continue
  fi
  program=$root/build-windows-$arch/$digest.exe
  home "windows-$arch" "$program" \
    "$root/scripts/lib/with-wine.sh" "$arch" "$root/scripts/lib/wine-test-runner.sh" "$program"
done
home webassembly "$root/build-node/$digest.js" node --no-experimental-fetch "$root/build-node/$digest.js"

if [[ -s $work/linux ]]; then
  echo "table digests on Linux:"
  sed 's/^/  /' "$work/linux"
  for file in "$work"/*; do
    name=$(basename "$file")
    [[ $name != linux ]] || continue
    if cmp -s "$work/linux" "$file"; then
      echo "table digests: $name: the same as Linux"
      passed=$((passed + 1))
    else
      echo "table digests: $name differs from Linux:" >&2
      diff "$work/linux" "$file" >&2 || true
      failed=$((failed + 1))
    fi
  done
else
  echo "table digests: no lines from Linux to compare with" >&2
  failed=$((failed + 1))
fi
record_result "The same tables on every home" "$passed" "$failed" "$skipped"
((failed == 0))
