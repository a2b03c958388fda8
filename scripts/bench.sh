#!/usr/bin/env bash
# Builds, runs every benchmark program and sums the figures up: the GO command's work and
# the bar chart alone on a 1920 x 1080 bitmap, the whole GO command through the window
# with the extras around the chart not attached, attached, and chosen, Copy and Save as
# PNG at 1920 x 1080 and 3840 x 2160, the probability table beside the entry-by-entry
# formula and the exponentials, the program's Exp and Ln beside the C library's expl and
# logl, start-up to the first painted window (offscreen, and under Xvfb + openbox when
# they are installed), huge N, and the x87 format in integer arithmetic beside the unit.
# About a minute once built.
# Usage: bench.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
"$root/scripts/build.sh" "$dir" -DBINOMIAL_BENCH=ON

# shellcheck source=scripts/lib/bench-figures.sh
source "$root/scripts/lib/bench-figures.sh"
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
run exp_ln "$dir/bench/exp_ln_bench"
run go env QT_QPA_PLATFORM=offscreen "$dir/bench/go_bench"
# The whole GO command in a window maximised on a 1920 x 1080 offscreen screen, its four
# states taking their calls in turns.
echo '{"windowFrameMargins": false, "screens": [{"name": "S1", "x": 0, "y": 0, "width": 1920, "height": 1080}]}' >"$out/screen.json"
run go_command env QT_QPA_PLATFORM="offscreen:configfile=$out/screen.json" "$dir/bench/go_command_bench" \
  --benchmark_enable_random_interleaving=true
run copy_save env QT_QPA_PLATFORM=offscreen "$dir/bench/copy_save_bench"
run copy_values env QT_QPA_PLATFORM=offscreen "$dir/bench/copy_values_bench"
run huge "$dir/bench/huge_input_bench"
run soft_extended "$dir/bench/soft_extended_bench"
run startup env QT_QPA_PLATFORM=offscreen "$dir/bench/startup_bench"
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null; then
  run startup_x11 "$root/scripts/lib/with-x11.sh" "$dir/bench/startup_bench" || echo "(no X server: skipped)"
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo
echo "== summary (wall-time medians; $(machine_line); load $load_before -> $load_after)"
go_and_table_summary go table
exp_ln_summary exp_ln
line="GO through the window, ms (window alone / extras, none chosen / normal curve on / summary open):"
for around in 0 1 2 3; do line+=" $(median_ms go_command "BM_GoCommand/around:$around/")"; done
echo "$line"
copy_save_summary copy_save
copy_values_summary copy_values
for run in startup startup_x11; do
  [[ -f "$out/$run.csv" ]] || continue
  where=$([[ $run == startup ]] && echo "offscreen" || echo "Xvfb + openbox")
  echo "Start to first painted window, $where: $(median_ms "$run" BM_StartToFirstPaint) ms to exit," \
    "$(short "$(figure "$run" 'BM_StartToFirstPaint.*_median$' first_paint_ms)") ms to the paint"
done
per_operation=$(awk 'BEGIN { printf "%.9g", 1e9 / 1024 }')
line="SoftExtended, ns an operation (soft / unit):"
for operation in Add Multiply Divide; do
  soft=$(seconds soft_extended "BM_$operation<rtl::SoftExtended>.*_median$")
  unit=$(seconds soft_extended "BM_$operation<long double>.*_median$")
  line+=" $operation $(short "$soft" "$per_operation") ($(ratio "$soft" "$unit"))"
done
echo "$line"
kib=$(awk 'BEGIN { printf "%.9g", 1 / 1024 }')
mib=$(awk 'BEGIN { printf "%.9g", 1 / 1048576 }')
for n in 400000000 2147483647; do
  row="BM_HugeTable<.*>/$n/"
  echo "N = $n: $(figure huge "$row" label) after $(short "$(seconds huge "$row")" 1e6) us a call;" \
    "peak RSS $(short "$(figure huge "$row" peak_rss)" "$mib") MiB, rise during the calls $(short "$(figure huge "$row" rss_rise)" "$kib") KiB"
done
