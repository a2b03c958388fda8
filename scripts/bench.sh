#!/usr/bin/env bash
# Builds, runs every benchmark program and sums the figures up: the GO command's work and
# the bar chart alone on a 1920 x 1080 bitmap, the probability table beside the entry-by-entry
# formula and the exponentials, start-up to the first painted window (offscreen, and under
# Xvfb + openbox when they are installed), and huge N. About 20 s once built.
# Usage: bench.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
"$root/scripts/build.sh" "$dir" -DBINOMIAL_BENCH=ON

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# run NAME COMMAND...: runs a benchmark program, its table on the terminal, its figures in NAME.csv.
run() {
  local name=$1
  shift
  echo "== $name"
  "$@" --benchmark_out="$out/$name.csv" --benchmark_out_format=csv
}
run table "$dir/bench/binomial_bench"
run go env QT_QPA_PLATFORM=offscreen "$dir/bench/go_bench"
run huge "$dir/bench/huge_input_bench"
run startup env QT_QPA_PLATFORM=offscreen "$dir/bench/startup_bench"
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null; then
  run startup_x11 "$root/scripts/with-x11.sh" "$dir/bench/startup_bench" || echo "(no X server: skipped)"
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# figure NAME ROW COLUMN: the COLUMN of the first row of NAME.csv whose benchmark name
# matches ROW (a regular expression); columns by their header name.
figure() {
  [[ -f "$out/$1.csv" ]] || return 0
  awk -F, -v row="$2" -v column="$3" '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); at[$i] = i } header = 1; next }
    header { name = $1; gsub(/"/, "", name); if (name ~ row) { v = $at[column]; gsub(/"/, "", v); print v; exit } }
  ' "$out/$1.csv"
}
# seconds NAME ROW: the row's wall time in seconds.
seconds() {
  awk -v v="$(figure "$1" "$2" real_time)" -v unit="$(figure "$1" "$2" time_unit)" \
    'BEGIN { s["ns"] = 1e-9; s["us"] = 1e-6; s["ms"] = 1e-3; s["s"] = 1; printf "%.9g", v * s[unit] }'
}
# short VALUE [SCALE]: VALUE times SCALE, three significant digits (whole numbers from 100).
short() { awk -v v="$1" -v scale="${2:-1}" 'BEGIN { v *= scale; printf (v >= 100 ? "%.0f" : "%.3g"), v }'; }
ratio() { short "$(awk -v a="$1" -v b="$2" 'BEGIN { printf "%.9g", a / b }')"; }
median_ms() { short "$(seconds "$1" "$2.*_median$")" 1000; }

per_k=$(seconds table 'BM_BinomialTableEntryByEntry.*_median$')
fast=$(seconds table 'BM_BinomialTable/.*_median$')
floor=$(seconds table 'BM_ExponentialsAlone.*_median$')

echo
echo "== summary (wall-time medians; $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p'); load $load_before -> $load_after)"
echo "GO work, N = 16378, p = 0.5, 1920 x 1080:  $(median_ms go BM_GoWork/16378) ms (target: at most 8 ms)"
echo "  ClearChart:                  $(median_ms go BM_ClearChart) ms"
echo "  DrawBarChart, N = 16378:     $(median_ms go BM_DrawBarChart/16378/) ms"
echo "  DrawBarChart, N = 5:         $(median_ms go BM_DrawBarChart/5/) ms"
echo "BinomialTable, N = 16378:      $(short "$fast" 1000) ms"
echo "  entry by entry:              $(short "$per_k" 1000) ms  (per-k / fast = $(ratio "$per_k" "$fast"))"
echo "  2 (N + 1) exponentials:      $(short "$floor" 1000) ms  (fast / exp floor = $(ratio "$fast" "$floor"))"
for run in startup startup_x11; do
  [[ -f "$out/$run.csv" ]] || continue
  where=$([[ $run == startup ]] && echo "offscreen" || echo "Xvfb + openbox")
  echo "Start to first painted window, $where: $(median_ms "$run" BM_StartToFirstPaint) ms to exit," \
    "$(short "$(figure "$run" 'BM_StartToFirstPaint.*_median$' first_paint_ms)") ms to the paint"
done
kib=$(awk 'BEGIN { printf "%.9g", 1 / 1024 }')
mib=$(awk 'BEGIN { printf "%.9g", 1 / 1048576 }')
for n in 400000000 2147483647; do
  row="BM_HugeTable<.*>/$n/"
  echo "N = $n: $(figure huge "$row" label) after $(short "$(seconds huge "$row")" 1e6) us a call;" \
    "peak RSS $(short "$(figure huge "$row" peak_rss)" "$mib") MiB, rise during the calls $(short "$(figure huge "$row" rss_rise)" "$kib") KiB"
done
