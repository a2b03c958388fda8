#!/usr/bin/env bash
# Builds the Windows program's benchmarks with mingw-w64 (scripts/build-windows.sh, with
# Google Benchmark cross-built from Debian's sources), runs the GO command's work, the
# probability table beside its exponentials and the program's Exp and Ln beside
# mingw-w64's expl and logl under Wine (scripts/lib/with-wine.sh; the chart's raster
# needs no display), then Copy and Save as PNG (on a private X display, for the
# clipboard's window) and sums their figures up as scripts/bench.sh does. About two
# minutes once built. Installs what is missing first.
# Usage: bench-windows.sh [x86_64|i686]   (default x86_64; i686 needs a machine that runs
#                                          32-bit programs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-x86_64}

"$root/scripts/install-deps.sh" --windows
benchmark_source=$("$root/scripts/lib/fetch-benchmark-source.sh" "$root/build-windows-deps" | tail -n1)
exe=$("$root/scripts/build-windows.sh" "$arch" -DBINOMIAL_BENCH=ON -DBINOMIAL_BENCHMARK_SOURCE="$benchmark_source" | tail -n1)
bench_dir=$(dirname "$(dirname "$exe")")/bench

# shellcheck source=scripts/lib/bench-figures.sh
source "$root/scripts/lib/bench-figures.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Both programs in one Wine prefix; their CSV files through Wine's Z: drive, which is /.
"$root/scripts/lib/with-wine.sh" "$arch" bash -c '
  set -e
  echo "== table and go, under $(wine --version)"
  wine "$1/binomial_bench.exe" --benchmark_out="Z:$2/table.csv" --benchmark_out_format=csv
  wine "$1/go_bench.exe" --benchmark_out="Z:$2/go.csv" --benchmark_out_format=csv
  wine "$1/exp_ln_bench.exe" --benchmark_out="Z:$2/exp_ln.csv" --benchmark_out_format=csv
' bench "$bench_dir" "$out"
# Copy puts the chart on the clipboard through a window: that needs an X display.
# shellcheck disable=SC2016 # the inner shell expands its arguments
"$root/scripts/lib/with-x11.sh" "$root/scripts/lib/with-wine.sh" "$arch" bash -c '
  echo "== copy and save"
  wine "$1/copy_save_bench.exe" --benchmark_out="Z:$2/copy_save.csv" --benchmark_out_format=csv
  wine "$1/copy_values_bench.exe" --benchmark_out="Z:$2/copy_values.csv" --benchmark_out_format=csv
' bench "$bench_dir" "$out"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

if [[ ! -f "$out/go.csv" ]]; then
  echo "== no figures: the $arch programs did not run here" >&2
  exit 0
fi
echo
echo "== summary, Windows $arch under Wine (wall-time medians; $(machine_line); load $load_before -> $load_after)"
go_and_table_summary go table
exp_ln_summary exp_ln
copy_save_summary copy_save
copy_values_summary copy_values
