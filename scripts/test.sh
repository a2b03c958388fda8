#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite as built, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows builds and
# their release under Wine, the WebAssembly build under Node.js, the site in headless
# Chromium, the probability tables of every home compared, and the fuzzers briefly. Each
# stage says when it started and how many tests it ran, failed and skipped; a failed stage
# does not stop the others, and the last line sums all stages up ("N passed, N failed,
# N skipped"). Exits 1 if any test or stage failed.
# BINOMIAL_32BIT=off treats the machine as one that runs no 32-bit programs, and
# BINOMIAL_CHART_COMPARISON=off leaves out the comparison of the Windows chart with the Linux
# one; both are meant for checking the test command itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"
jobs=$(nproc)
started=$SECONDS
"$root/scripts/install-deps.sh" --test --windows --node

BINOMIAL_TEST_RESULTS=$(mktemp)
export BINOMIAL_TEST_RESULTS
trap 'rm -f "$BINOMIAL_TEST_RESULTS"' EXIT

# stage NAME COMMAND...: runs one stage (its steps chain with `|| return`: errexit does not
# reach into a command whose status is tested). A stage that fails without having counted a
# failed test (its build failed, say) counts as one failed test.
stage() {
  local name=$1
  shift
  echo "== $name (at $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"
  local failed_before failed_after code=0
  failed_before=$(awk -F'|' '{ s += $3 } END { print s + 0 }' "$BINOMIAL_TEST_RESULTS")
  "$@" || code=$?
  failed_after=$(awk -F'|' '{ s += $3 } END { print s + 0 }' "$BINOMIAL_TEST_RESULTS")
  if ((code != 0 && failed_after == failed_before)); then
    record_result "$name (ended with code $code before its tests were counted)" 0 1 0
  fi
}

linux_tests() {
  "$root/scripts/build.sh" "$root/build" -DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=ON -DBINOMIAL_WERROR=ON || return
  run_ctest "Linux" "$root/build" -j"$jobs"
}

sanitized_tests() {
  "$root/scripts/build.sh" "$root/build-sanitize" -DBINOMIAL_SANITIZE=ON -DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=OFF \
    -DBINOMIAL_WERROR=ON || return
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    LSAN_OPTIONS=suppressions="$root/scripts/lib/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_ctest "Linux, sanitized" "$root/build-sanitize" -j"$jobs"
}

windows_tests() {
  # The Linux chart that the Windows program's chart is compared with comes from build/.
  if [[ ${BINOMIAL_CHART_COMPARISON:-} != off ]]; then
    BINOMIAL_CHART_REFERENCE=$(find "$root/build" -name chart_reference_image -type f -perm -u+x | head -n1)
    [[ -n $BINOMIAL_CHART_REFERENCE ]] || {
      echo "test: no chart_reference_image in build/: the Windows chart cannot be compared" >&2
      return 1
    }
    export BINOMIAL_CHART_REFERENCE
  fi
  "$root/scripts/test-windows.sh"
}

site_tests() {
  # The chart on the page is compared with the Linux one of build/.
  BINOMIAL_CHART_REFERENCE=$(find "$root/build" -name chart_reference_image -type f -perm -u+x | head -n1)
  [[ -n $BINOMIAL_CHART_REFERENCE ]] || {
    echo "test: no chart_reference_image in build/: the page's chart cannot be compared" >&2
    return 1
  }
  BINOMIAL_CHART_REFERENCE=$BINOMIAL_CHART_REFERENCE "$root/scripts/test-site.sh"
}

windows_release() {
  "$root/scripts/package-windows.sh" >/dev/null || return
  "$root/packaging/windows/tests/check_installer.sh" "$root/dist"
}

stage "build and test" linux_tests
stage "build and test with AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_tests
stage "Windows builds under Wine" windows_tests
stage "Windows release under Wine" windows_release
stage "WebAssembly under Node.js" "$root/scripts/test-node.sh"
stage "the site in headless Chromium" site_tests
stage "the same tables on every home" "$root/scripts/table-digests.sh"
stage "fuzz" "$root/scripts/fuzz.sh" 20

echo "== all stages (in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s):"
awk -F'|' '{ printf "   %-60s %5d passed, %d failed, %d skipped\n", $1, $2, $3, $4 }' "$BINOMIAL_TEST_RESULTS"
read -r passed failed skipped < <(awk -F'|' '{ p += $2; f += $3; s += $4 } END { print p + 0, f + 0, s + 0 }' "$BINOMIAL_TEST_RESULTS")
echo "total: $passed passed, $failed failed, $skipped skipped"
((failed == 0))
