# shellcheck shell=bash
# Reading figures out of Google Benchmark's CSV files, for scripts/bench.sh,
# scripts/bench-windows.sh and scripts/bench-node.sh (sourced; not a program). The caller
# sets `out`, the folder of the NAME.csv files that its runs wrote (--benchmark_out=$out/NAME.csv).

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

# go_and_table_summary GO TABLE: the lines on the GO command's work (from NAME.csv of
# bench/go_bench) and on the probability table (of bench/binomial_bench).
go_and_table_summary() {
  local go=$1
  echo "GO work, N = 16378, p = 0.5, 1920 x 1080:  $(median_ms "$go" BM_GoWork/16378) ms (target: at most 8 ms)"
  echo "  ClearChart:                  $(median_ms "$go" BM_ClearChart) ms"
  echo "  DrawBarChart, N = 16378:     $(median_ms "$go" BM_DrawBarChart/16378/) ms"
  echo "  DrawBarChart, N = 5:         $(median_ms "$go" BM_DrawBarChart/5/) ms"
  table_summary "$2"
}

# table_summary TABLE: the lines on the probability table (of bench/binomial_bench).
table_summary() {
  local table=$1 per_k fast floor
  per_k=$(seconds "$table" 'BM_BinomialTableEntryByEntry.*_median$')
  fast=$(seconds "$table" 'BM_BinomialTable/.*_median$')
  floor=$(seconds "$table" 'BM_ExponentialsAlone.*_median$')
  echo "BinomialTable, N = 16378:      $(short "$fast" 1000) ms"
  echo "  entry by entry:              $(short "$per_k" 1000) ms  (per-k / fast = $(ratio "$per_k" "$fast"))"
  echo "  2 (N + 1) exponentials:      $(short "$floor" 1000) ms  (fast / exp floor = $(ratio "$fast" "$floor"); target: at most 1.3)"
}

# exp_ln_summary NAME: the program's Exp and Ln beside the C library's expl and logl, a
# call each (from NAME.csv of bench/exp_ln_bench, whose runs make 1,024 calls).
exp_ln_summary() {
  local name=$1 own library per_call
  per_call=$(awk 'BEGIN { printf "%.9g", 1e9 / 1024 }')
  own=$(seconds "$name" '^rtl::Exp.*_median$')
  library=$(seconds "$name" '^LibraryExp.*_median$')
  echo "Exp: $(short "$own" "$per_call") ns a call, expl $(short "$library" "$per_call") ns  (Exp / expl = $(ratio "$own" "$library"); target: at most 1.5)"
  own=$(seconds "$name" '^rtl::Ln.*_median$')
  library=$(seconds "$name" '^LibraryLn.*_median$')
  echo "Ln:  $(short "$own" "$per_call") ns a call, logl $(short "$library" "$per_call") ns  (Ln / logl = $(ratio "$own" "$library"))"
}

# copy_save_summary NAME: the lines on Copy and Save as PNG (from NAME.csv of bench/copy_save_bench).
copy_save_summary() {
  local name=$1 width height what row
  for width in 1920 3840; do
    height=$((width * 9 / 16))
    for what in "Copy to the clipboard:BM_CopyToClipboard" "PNG encoding:BM_EncodePng" "Save as PNG (to a file):BM_SaveAsPng"; do
      row="${what#*:}/width:$width/N:"
      echo "${what%%:*}, $width x $height, N = 5 / 16378: $(median_ms "$name" "$row"5/) ms / $(median_ms "$name" "$row"16378/) ms"
    done
  done
  echo "  (targets at 1920 x 1080: Copy at most 20 ms, Save as PNG at most 150 ms)"
}

# copy_values_summary NAME: the lines on Copy values (from NAME.csv of bench/copy_values_bench).
copy_values_summary() {
  local name=$1 fast exact
  fast=$(figure "$name" 'BM_FloatToShortestText/.*_median$' items_per_second)
  exact=$(figure "$name" 'BM_FloatToShortestTextByReadBack.*_median$' items_per_second)
  echo "Copy values, N = 16378: the text $(median_ms "$name" BM_ValueTableText) ms, with the copy $(median_ms "$name" BM_CopyValues) ms (target: at most 50 ms)"
  echo "  one value's shortest text: $(short "$(awk -v r="$fast" 'BEGIN { printf "%.9g", 1 / r }')" 1e6) us," \
    "the exact way $(short "$(awk -v r="$exact" 'BEGIN { printf "%.9g", 1 / r }')" 1e6) us (exact / fast = $(ratio "$fast" "$exact"))"
}

# machine_line: cores, processor.
machine_line() { echo "$(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p')"; }
