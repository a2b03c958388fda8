#!/usr/bin/env bash
# scripts/lib/kernel-runs-32bit.sh answers from the kernel even where the temporary folder
# is mounted noexec (its probe is made where the build lives), and where its probe cannot
# be executed at all it says so (exit 3), which no caller takes for "no 32-bit programs
# here" (exit 1). The noexec folders are mounted in a private mount namespace (as root, or
# as the root of a user namespace), so the machine sees nothing of them; where neither can
# be had, the test skips (77) and says why.
set -euo pipefail
probe=$(cd "$(dirname "$0")/../lib" && pwd)/kernel-runs-32bit.sh
# shellcheck source=scripts/lib/test-steps.sh
source "$(dirname "$0")/../lib/test-steps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/noexec" "$work/build"

namespace=(unshare --mount --propagation private)
((EUID == 0)) || namespace=(unshare --user --map-root-user --mount --propagation private)
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "SKIP: no private mount namespace here (${namespace[*]}): no noexec folder can be mounted for the test"
  exit 77
fi

# in_noexec_namespace COMMAND...: runs COMMAND with $work/noexec mounted noexec, for it alone.
in_noexec_namespace() {
  # shellcheck disable=SC2016 # the inner shell expands its arguments
  "${namespace[@]}" bash -c 'mount -t tmpfs -o noexec,size=4m tmpfs "$1" && shift && exec "$@"' _ "$work/noexec" "$@"
}

# 1. The temporary folder mounted noexec: a clear answer all the same.
code=0
output=$(in_noexec_namespace env TMPDIR="$work/noexec" BINOMIAL_KERNEL_PROBE_DIR="$work/build" "$probe" 2>&1) || code=$?
case $code in
  0 | 1) echo "noexec temporary folder: a clear answer ($code): $output" ;;
  *) fail "noexec temporary folder: no clear answer (exit $code): $output" ;;
esac
[[ -z $(ls -A "$work/build") ]] || fail "the probe's folder is left in the build: $(ls -A "$work/build")"

# 2. The probe's own folder noexec: "cannot be executed", not the kernel's refusal.
code=0
output=$(in_noexec_namespace env BINOMIAL_KERNEL_PROBE_DIR="$work/noexec" "$probe" 2>&1) || code=$?
if [[ $code -eq 3 && $output == *"cannot be executed"* ]]; then
  echo "noexec probe folder: said so (exit 3)"
else
  fail "noexec probe folder: expected exit 3 saying the probe cannot be executed, got exit $code: $output"
fi

finish
