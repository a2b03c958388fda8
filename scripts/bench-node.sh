#!/usr/bin/env bash
# Builds the probability table's benchmark for WebAssembly (Debian's emscripten, Google
# Benchmark cross-built from Debian's sources, the arithmetic in rtl::SoftExtended) into
# build-node-bench/, runs it under Node.js, then the same benchmark of the Linux build, and
# sums both up: the table beside its exponentials on each, in one run. Installs what is
# missing first.
# Usage: bench-node.sh [LINUX_BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_dir=${1:-$root/build}
dir=$root/build-node-bench

"$root/scripts/install-deps.sh" --node
benchmark_source=$("$root/scripts/lib/fetch-benchmark-source.sh" "$root/build-windows-deps" | tail -n1)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBINOMIAL_BACKEND=memory -DBINOMIAL_TESTS=OFF -DBINOMIAL_BENCH=ON \
  -DBINOMIAL_BENCHMARK_SOURCE="$benchmark_source" >/dev/null
cmake --build "$dir" --parallel 2 --target binomial_bench
"$root/scripts/build.sh" "$linux_dir" -DBINOMIAL_BENCH=ON >/dev/null

# shellcheck source=scripts/lib/bench-figures.sh
source "$root/scripts/lib/bench-figures.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# The entry-by-entry formula takes about a second a table on Linux and a minute under Node.
only='BM_BinomialTable/|BM_ExponentialsAlone'
echo "== table, under Node.js $(node --version)"
node --no-experimental-fetch "$dir/bench/binomial_bench.js" --benchmark_filter="$only" \
  --benchmark_out="$out/node.csv" --benchmark_out_format=csv
echo "== table, Linux"
"$linux_dir/bench/binomial_bench" --benchmark_filter="$only" --benchmark_out="$out/linux.csv" \
  --benchmark_out_format=csv
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo
echo "== summary (wall-time medians; $(machine_line); load $load_before -> $load_after)"
echo "-- WebAssembly under Node.js"
table_summary node | grep -v "entry by entry"
echo "-- Linux"
table_summary linux | grep -v "entry by entry"
echo "Under Node.js / Linux, the table: $(ratio "$(seconds node 'BM_BinomialTable/.*_median$')" "$(seconds linux 'BM_BinomialTable/.*_median$')") x"
