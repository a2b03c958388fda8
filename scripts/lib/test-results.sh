# shellcheck shell=bash
# How the test command's stages count their tests (sourced, not run). Each stage says its
# counts in one line; where BINOMIAL_TEST_RESULTS names a file (scripts/test.sh sets it),
# the line goes there too, for the summary of all stages.

# record_result NAME PASSED FAILED SKIPPED
record_result() {
  echo "== $1: $2 passed, $3 failed, $4 skipped"
  [[ -z ${BINOMIAL_TEST_RESULTS:-} ]] || printf '%s|%d|%d|%d\n' "$1" "$2" "$3" "$4" >>"$BINOMIAL_TEST_RESULTS"
}

# junit_counts FILE: "PASSED FAILED SKIPPED" of a JUnit report that CTest wrote
# (--output-junit); tests it did not run count as skipped.
junit_counts() {
  local head tests failures skipped disabled
  head=$(sed -n '/<testsuite/,/>/p' "$1" | tr '\n\t' '  ')
  tests=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$head")
  failures=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$head")
  skipped=$(sed -n 's/.* skipped="\([0-9]*\)".*/\1/p' <<<"$head")
  disabled=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$head")
  echo "$((tests - failures - skipped - disabled)) $failures $((skipped + disabled))"
}

# run_ctest NAME BUILD_DIR [CTEST_OPTIONS...]: runs the build's tests with CTest, says
# their counts as stage NAME, and fails when a test failed or CTest found none.
run_ctest() {
  local name=$1 dir=$2
  shift 2
  local report code=0 counts
  report=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure --output-junit "$report" "$@" || code=$?
  if [[ -s $report ]]; then
    counts=$(junit_counts "$report")
  else
    counts="0 1 0"
    echo "run_ctest: CTest wrote no report for $dir" >&2
  fi
  rm -f "$report"
  # shellcheck disable=SC2086 # three numbers
  record_result "$name" $counts
  read -r passed failed _ <<<"$counts"
  ((code == 0 && failed == 0 && passed > 0))
}
