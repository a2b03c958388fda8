#!/usr/bin/env bash
# scripts/table-digests.sh leaves the i686 home out, as skipped, only where the kernel
# refuses 32-bit programs (kernel-runs-32bit.sh's exit 1); where there is no clear answer
# (2, 3) it fails, as every other stage does. Run on a copy of the script in a folder of
# stand-ins: the probe answers $KERNEL_ANSWER, the digest programs print the same lines, and
# Wine and Node.js only run what they are given.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-steps.sh
source "$scripts/lib/test-steps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

root=$work/root
mkdir -p "$root/scripts/lib" "$root/build/binomial" "$root/build-windows-x86_64/binomial" \
  "$root/build-windows-i686/binomial" "$root/build-node/binomial" "$work/bin"
cp "$scripts/table-digests.sh" "$root/scripts/"
cp "$scripts/lib/test-results.sh" "$root/scripts/lib/"
# shellcheck disable=SC2016 # the stand-ins expand their own arguments
{
  printf '#!/bin/sh\nexit "$KERNEL_ANSWER"\n' >"$root/scripts/lib/kernel-runs-32bit.sh"
  # with-wine.sh ARCH COMMAND...; wine-test-runner.sh PROGRAM; node OPTION PROGRAM
  printf '#!/bin/sh\nshift\nexec "$@"\n' >"$root/scripts/lib/with-wine.sh"
  printf '#!/bin/sh\nexec cat "$1"\n' >"$root/scripts/lib/wine-test-runner.sh"
  printf '#!/bin/sh\nexec cat "$2"\n' >"$work/bin/node"
}
printf '#!/bin/sh\necho "B(5, 0.5) 0123abcd"\n' >"$root/build/binomial/binomial_table_digest"
for program in build-windows-x86_64/binomial/binomial_table_digest.exe build-windows-i686/binomial/binomial_table_digest.exe \
  build-node/binomial/binomial_table_digest.js; do
  echo "B(5, 0.5) 0123abcd" >"$root/$program"
done
chmod +x "$root/scripts/lib/"*.sh "$root/scripts/table-digests.sh" "$work/bin/node" "$root/build/binomial/binomial_table_digest"

# expect ANSWER STATUS COUNTS: the probe answering ANSWER, the script ends with STATUS
# (0, or 1 for a failure) and says COUNTS ("P passed, F failed, S skipped").
expect() {
  local answer=$1 status=$2 counts=$3 code=0 output
  output=$(KERNEL_ANSWER=$answer PATH="$work/bin:$PATH" BINOMIAL_TEST_RESULTS="" "$root/scripts/table-digests.sh" 2>&1) ||
    code=$?
  if [[ $((code != 0)) -ne $status || $output != *"The same tables on every home: $counts"* ]]; then
    fail "probe answering $answer: expected status $status and \"$counts\", got $code:"$'\n'"$output"
  else
    echo "probe answering $answer: $counts"
  fi
}
expect 0 0 "3 passed, 0 failed, 0 skipped"
expect 1 0 "2 passed, 0 failed, 1 skipped"
expect 2 1 "2 passed, 1 failed, 0 skipped"
expect 3 1 "2 passed, 1 failed, 0 skipped"

finish
