#!/usr/bin/env bash
# Cross-builds the Windows program and its tests for x86_64 and i686 (build-windows-ARCH,
# by scripts/build-windows.sh) and runs the tests with CTest under Wine, each target in a
# fresh Wine prefix (scripts/with-wine.sh) on a private X display (scripts/with-x11.sh).
# The program's own test under Wine compares its chart with one drawn on this machine by
# chart_reference_image, built here first. The x86_64 build also builds the benchmarks
# (scripts/bench-windows.sh runs them), so that they keep building for Windows.
# Where 32-bit Windows programs cannot run, the i686 target is built but not run.
# Usage: test-windows.sh [ARCH...]   (default: x86_64 i686)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arches=("$@")
[[ ${#arches[@]} -gt 0 ]] || arches=(x86_64 i686)

elapsed() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
started=$SECONDS

# The reference chart comes from a build for this machine, with nothing but what it needs
# (unless BINOMIAL_CHART_REFERENCE names the program already).
if [[ -z "${BINOMIAL_CHART_REFERENCE:-}" ]]; then
  host_dir=$root/build-windows-host
  cmake -S "$root" -B "$host_dir" -G Ninja -DBINOMIAL_BENCH=OFF >/dev/null
  if cmake --build "$host_dir" --parallel 2 --target chart_reference_image >/dev/null 2>&1; then
    export BINOMIAL_CHART_REFERENCE
    BINOMIAL_CHART_REFERENCE=$(find "$host_dir" -name chart_reference_image -type f -perm -u+x | head -n1)
  else
    echo "test-windows: no chart_reference_image target: the program's chart is not compared" >&2
  fi
fi

for arch in "${arches[@]}"; do
  arch_started=$SECONDS
  echo "== Windows $arch: build"
  bench_options=()
  if [[ $arch == x86_64 ]]; then
    benchmark_source=$("$root/scripts/fetch-benchmark-source.sh" "$root/build-windows-deps" | tail -n1)
    bench_options=(-DBINOMIAL_BENCH=ON -DBINOMIAL_BENCHMARK_SOURCE="$benchmark_source")
  fi
  "$root/scripts/build-windows.sh" "$arch" "${bench_options[@]}" >/dev/null
  built=$SECONDS
  echo "== Windows $arch: test under Wine"
  # Tests of the backend open real windows: Wine needs an X display for them. Under load
  # Wine now and then fails to start a process at all (a test that ends in some
  # milliseconds with no output): a failed test gets one more run.
  "$root/scripts/with-x11.sh" "$root/scripts/with-wine.sh" "$arch" \
    ctest --test-dir "$root/build-windows-$arch" --output-on-failure -j2 --repeat until-pass:2
  echo "== Windows $arch: built in $(elapsed $((built - arch_started))), tested in $(elapsed $((SECONDS - built)))"
done
echo "== Windows stage: $(elapsed $((SECONDS - started)))"
