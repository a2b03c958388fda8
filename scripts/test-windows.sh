#!/usr/bin/env bash
# Cross-builds the Windows program and its tests for x86_64 and i686 (build-windows-ARCH,
# by scripts/build-windows.sh) and runs the tests with CTest under Wine, each target in a
# fresh Wine prefix (scripts/lib/with-wine.sh) on a private X display (scripts/lib/with-x11.sh).
# The program's own test under Wine compares its chart with one drawn on this machine by
# chart_reference_image (scripts/lib/chart-reference.sh): where it cannot be had, that is a failure,
# unless BINOMIAL_CHART_COMPARISON=off leaves the comparison out on purpose. The x86_64
# build also builds the benchmarks where Google Benchmark's sources can be had
# (scripts/bench-windows.sh runs them), so that they keep building for Windows.
# Where this machine's kernel runs no 32-bit programs, only the i686 program is built (what
# the release ships, so that it still compiles for 32 bits), not its tests,
# which could not run: the output says so in one line and counts them as skipped. Where it
# runs them, every i686 test is built and runs.
# Usage: test-windows.sh [ARCH...]   (default: x86_64 i686)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"
arches=("$@")
[[ ${#arches[@]} -gt 0 ]] || arches=(x86_64 i686)

elapsed() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
started=$SECONDS

# The reference chart comes from the Linux build (scripts/lib/chart-reference.sh), unless
# BINOMIAL_CHART_REFERENCE names the program already.
if [[ ${BINOMIAL_CHART_COMPARISON:-} == off ]]; then
  echo "test-windows: BINOMIAL_CHART_COMPARISON=off: the Windows program's chart is not compared"
else
  BINOMIAL_CHART_REFERENCE=$("$root/scripts/lib/chart-reference.sh") || exit 1
  export BINOMIAL_CHART_REFERENCE
fi

runs_32bit=1
"$root/scripts/lib/kernel-runs-32bit.sh" || case $? in
  1) runs_32bit=0 ;;
  *) exit 1 ;;
esac

# The counts of each target, for the i686 target's skipped ones where it cannot run.
if [[ -z ${BINOMIAL_TEST_RESULTS:-} ]]; then
  BINOMIAL_TEST_RESULTS=$(mktemp)
  export BINOMIAL_TEST_RESULTS
  trap 'rm -f "$BINOMIAL_TEST_RESULTS"' EXIT
fi
status=0
for arch in "${arches[@]}"; do
  arch_started=$SECONDS
  echo "== Windows $arch: build"
  bench_options=()
  if [[ $arch == x86_64 ]]; then
    # The benchmarks are no test: without their sources they are left out, said here.
    if benchmark_source=$("$root/scripts/lib/fetch-benchmark-source.sh" "$root/build-windows-deps" | tail -n1) &&
      [[ -n $benchmark_source ]]; then
      bench_options=(-DBINOMIAL_BENCH=ON -DBINOMIAL_BENCHMARK_SOURCE="$benchmark_source")
    else
      echo "test-windows: Google Benchmark's sources could not be had: the Windows benchmarks are not built"
    fi
  fi
  # Tests that cannot run here are not built either: a third of the stage's compiling.
  test_options=(-DBINOMIAL_TESTS=ON)
  [[ $arch == i686 && $runs_32bit == 0 ]] && test_options=(-DBINOMIAL_TESTS=OFF)
  "$root/scripts/build-windows.sh" "$arch" "${test_options[@]}" "${bench_options[@]}" >/dev/null
  built=$SECONDS
  if [[ $arch == i686 && $runs_32bit == 0 ]]; then
    echo "== Windows i686: the program built in $(elapsed $((built - arch_started))); its tests are neither built nor run: this machine's kernel runs no 32-bit programs (README: \"The 32-bit Windows tests\")"
    # As many as the x86_64 target ran (the same tests), or at least the one suite.
    suite=$(awk -F'|' '$1 == "Windows x86_64" { n = $2 + $3 + $4 } END { print n + 0 }' "$BINOMIAL_TEST_RESULTS")
    record_result "Windows i686 (not run here)" 0 0 "$((suite > 0 ? suite : 1))"
    continue
  fi
  echo "== Windows $arch: test under Wine"
  # Tests of the backend open real windows: Wine needs an X display for them.
  # shellcheck disable=SC2016 # the inner shell expands its arguments
  "$root/scripts/lib/with-x11.sh" "$root/scripts/lib/with-wine.sh" "$arch" \
    bash -c 'source "$1" && run_ctest "$2" "$3" -j2' _ "$root/scripts/lib/test-results.sh" \
    "Windows $arch" "$root/build-windows-$arch" || status=1
  echo "== Windows $arch: built in $(elapsed $((built - arch_started))), tested in $(elapsed $((SECONDS - built)))"
done
echo "== Windows stage: $(elapsed $((SECONDS - started)))"
exit "$status"
