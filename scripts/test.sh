#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite as built, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows builds and
# their release under Wine, and the fuzzers briefly. Each stage says how long it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
started=$SECONDS
stage() {
  echo "== $1 (at $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"
}
"$root/scripts/install-deps.sh" --test --windows

stage "build and test"
"$root/scripts/build.sh" "$root/build" -DBINOMIAL_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

stage "build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DBINOMIAL_SANITIZE=ON -DBINOMIAL_BENCH=OFF -DBINOMIAL_WERROR=ON
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

stage "Windows builds under Wine"
# The Linux chart that the Windows program's chart is compared with comes from build/.
BINOMIAL_CHART_REFERENCE=$(find "$root/build" -name chart_reference_image -type f -perm -u+x | head -n1)
export BINOMIAL_CHART_REFERENCE
"$root/scripts/test-windows.sh"

stage "Windows release under Wine"
"$root/scripts/package-windows.sh" >/dev/null
"$root/packaging/windows/tests/check_installer.sh" "$root/dist"

stage "fuzz"
"$root/scripts/fuzz.sh" 20
stage "done"
