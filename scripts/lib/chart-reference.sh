#!/usr/bin/env bash
# Prints the path of chart_reference_image, the program that draws the chart as this
# machine draws it: the picture the Windows program's chart and the page's chart are
# compared with. BINOMIAL_CHART_REFERENCE names it where it is set; otherwise it is built in
# the Linux build, build/ (configured with the defaults where it is not yet), and only that
# target, so that the Linux stage of the test command builds on it and nothing is built twice.
# Exits 1, saying why, where it cannot be had.
# Usage: chart-reference.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

if [[ -n ${BINOMIAL_CHART_REFERENCE:-} ]]; then
  [[ -x $BINOMIAL_CHART_REFERENCE ]] || {
    echo "chart-reference: BINOMIAL_CHART_REFERENCE names no program: '$BINOMIAL_CHART_REFERENCE'" >&2
    exit 1
  }
  echo "$BINOMIAL_CHART_REFERENCE"
  exit 0
fi

dir=$root/build
# A build configured without the tests (scripts/run.sh -DBINOMIAL_TESTS=OFF) has no such
# target: the tests are turned on in it.
if [[ ! -f $dir/CMakeCache.txt ]] || grep -qx 'BINOMIAL_TESTS:BOOL=OFF' "$dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$dir" -G Ninja -DBINOMIAL_TESTS=ON >/dev/null
fi
cmake --build "$dir" --parallel "${BUILD_JOBS:-2}" --target chart_reference_image >&2 ||
  { echo "chart-reference: chart_reference_image was not built in $dir" >&2; exit 1; }
program=$(find "$dir" -name chart_reference_image -type f -perm -u+x | head -n1)
[[ -n $program ]] || { echo "chart-reference: no chart_reference_image in $dir after its build" >&2; exit 1; }
echo "$program"
