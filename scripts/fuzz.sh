#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a bounded time on a copy of its seed corpus. Each target counts as one
# test: it passes when it ran its time without a crash.
# Usage: fuzz.sh [SECONDS_EACH] [BUILD_DIR]   (default 20 s each, build-fuzz/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"
seconds=${1:-20}
dir=${2:-$root/build-fuzz}
targets=(str_to_float_fuzz str_to_int_fuzz binomial_table_fuzz)

# The fuzzers need no toolkit and no tests: neither is looked for.
werror=()
[[ -n "${CI:-}" ]] && werror=(-DBINOMIAL_WERROR=ON)
CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DBINOMIAL_FUZZ=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
  -DBINOMIAL_TESTS=OFF -DBINOMIAL_BENCH=OFF "${werror[@]}" >/dev/null
cmake --build "$dir" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
for target in "${targets[@]}"; do
  corpus=$work/${target%_fuzz}
  cp -r "$root/fuzz/corpus/${target%_fuzz}" "$corpus"
  # The table may ask for up to 6.9 GB of untouched zero pages: allow the allocation itself.
  "$dir/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=8192 \
    -print_final_stats=1 >"$work/$target.log" 2>&1 || {
    tail -n 40 "$work/$target.log"
    echo "FAIL: $target"
    failed=$((failed + 1))
    continue
  }
  echo "$target: $(grep -m1 'stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') executions in ${seconds}s, no crash"
  passed=$((passed + 1))
done
record_result "fuzz" "$passed" "$failed" 0
((failed == 0))
