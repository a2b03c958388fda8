#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite as built, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows builds and
# their release under Wine, the WebAssembly build under Node.js, the site in Chromium,
# Firefox and WebKit, the probability tables of every home compared, and the fuzzers briefly. Each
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
"$root/scripts/install-deps.sh" --test --windows --node --site

# Each stage's counts, time and output, in a folder of the run: stages of the two lanes
# below run at the same time, and each says its own.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

elapsed() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
# say: prints its input whole, while the other lane waits (flock).
say() { flock "$results/print.lock" cat; }

# stage NUMBER NAME COMMAND...: runs one stage (its steps chain with `|| return`: errexit
# does not reach into a command whose status is tested), its output held back and printed
# whole when it ends, so that two stages running at once do not mix their lines. A stage
# that fails without having counted a failed test (its build failed, say) counts as one
# failed test. NUMBER orders the summary.
stage() {
  local number=$1 name=$2
  shift 2
  local begun=$SECONDS code=0
  echo "$name" >"$results/$number.name"
  echo "== $name: started (at $(elapsed $((SECONDS - started))))" | say
  BINOMIAL_TEST_RESULTS=$results/$number.counts "$@" >"$results/$number.log" 2>&1 </dev/null || code=$?
  touch "$results/$number.counts"
  if ((code != 0)) && ! awk -F'|' '$3 > 0 { found = 1 } END { exit !found }' "$results/$number.counts"; then
    BINOMIAL_TEST_RESULTS=$results/$number.counts \
      record_result "$name (ended with code $code before its tests were counted)" 0 1 0 >>"$results/$number.log"
  fi
  echo $((SECONDS - begun)) >"$results/$number.time"
  {
    echo "== $name (from $(elapsed $((begun - started))), took $(elapsed $((SECONDS - begun)))):"
    cat "$results/$number.log"
  } | say
}

# The Linux build, configured once: its chart_reference_image is the picture the Windows
# program's and the page's charts are compared with, built first (scripts/lib/chart-reference.sh),
# and the rest of the build then builds on it.
linux_options=(-DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=ON -DBINOMIAL_WERROR=ON)
BINOMIAL_CHART_REFERENCE=""
echo "== the Linux build's chart_reference_image (at $(elapsed $((SECONDS - started))))"
if cmake -S "$root" -B "$root/build" -G Ninja "${linux_options[@]}" >/dev/null &&
  reference=$("$root/scripts/lib/chart-reference.sh"); then
  BINOMIAL_CHART_REFERENCE=$reference
else
  echo "test: chart_reference_image could not be built in build/: the Windows and the page's charts cannot be compared" >&2
fi

linux_tests() {
  "$root/scripts/build.sh" "$root/build" "${linux_options[@]}" || return
  run_ctest "Linux" "$root/build" -j"$jobs"
}

# Optimised at -O1, with line tables only (-g1): the sanitizers' reports and stack traces
# stay exact, and the build, the longest of the command, takes about half the time of
# -O2 -g, the tests' runs about as long.
sanitized_tests() {
  "$root/scripts/build.sh" "$root/build-sanitize" -DBINOMIAL_SANITIZE=ON -DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=OFF \
    -DBINOMIAL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" || return
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    LSAN_OPTIONS=suppressions="$root/scripts/lib/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_ctest "Linux, sanitized" "$root/build-sanitize" -j"$jobs"
}

# The stages that compare with the Linux chart fail where it could not be built, unless
# BINOMIAL_CHART_COMPARISON=off leaves the Windows comparison out on purpose.
windows_tests() {
  if [[ ${BINOMIAL_CHART_COMPARISON:-} != off ]]; then
    [[ -n $BINOMIAL_CHART_REFERENCE ]] || {
      echo "test: no chart_reference_image in build/: the Windows chart cannot be compared" >&2
      return 1
    }
    export BINOMIAL_CHART_REFERENCE
  fi
  "$root/scripts/test-windows.sh"
}

site_tests() {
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

# Two lanes at once, so that both cores stay busy where one stage leaves one idle (the
# Windows tests that hold the Wine desktop one at a time, the browser's tests, the fuzzers),
# the stages shared between them by the time they take, so that both end about together.
# No two stages share a build folder, an X display or a Wine prefix (each test
# that needs one makes its own); the Windows release is made from the Windows builds, after
# them in the same lane. The site's browsers go after the sanitized stage, beside the lighter
# end of the other lane: beside the sanitized tests they took half as long again (the stage
# 14 min against 11). The tables of every home are compared once both lanes have built
# theirs.
host_lane() {
  stage 1 "build and test" linux_tests
  stage 2 "build and test with AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_tests
  stage 6 "the site in Chromium, Firefox and WebKit" site_tests
}
cross_lane() {
  stage 3 "Windows builds under Wine" windows_tests
  stage 4 "Windows release under Wine" windows_release
  stage 5 "WebAssembly under Node.js" "$root/scripts/test-node.sh"
  stage 8 "fuzz" "$root/scripts/fuzz.sh" 20
}
host_lane &
host_pid=$!
cross_lane &
cross_pid=$!
wait "$host_pid" || true
wait "$cross_pid" || true
stage 7 "the same tables on every home" "$root/scripts/table-digests.sh"

echo "== all stages (in $(elapsed $((SECONDS - started)))):"
for names in "$results"/*.name; do
  number=$(basename "$names" .name)
  time=$(cat "$results/$number.time")
  printf '   %-74s %3d min %02d s\n' "$(cat "$names")" $((time / 60)) $((time % 60))
  awk -F'|' '{ printf "      %-60s %5d passed, %d failed, %d skipped\n", $1, $2, $3, $4 }' "$results/$number.counts"
done
read -r passed failed skipped < <(cat "$results"/*.counts | awk -F'|' '{ p += $2; f += $3; s += $4 } END { print p + 0, f + 0, s + 0 }')
echo "total: $passed passed, $failed failed, $skipped skipped"
((failed == 0))
