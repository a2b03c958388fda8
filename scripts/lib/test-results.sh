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
# (--output-junit), test by test. A CTest test that ran a GoogleTest program over several
# tests (a suite under Wine or Node.js, a program in a browser) counts the tests as
# GoogleTest's summary at the end of its output has them: so many ran, so many passed, so
# many skipped, the rest failed; where CTest saw it fail and the summary did not (a
# sanitizer's report at exit, a verdict missing), one of them counts as failed. Any other
# test counts once, as CTest saw it; tests it did not run count as skipped.
junit_counts() {
  awk '
    function finish() {
      if (!open) return
      open = 0
      if (summaries == 1 && ran >= 0 && passed >= 0) {
        failed = ran - passed - skipped
        if (status == "fail" && failed <= 0) { failed = 1; if (passed > 0) passed--; else if (skipped > 0) skipped-- }
        all_passed += passed; all_failed += failed; all_skipped += skipped
      } else if (status == "run") all_passed++
      else if (status == "fail") all_failed++
      else all_skipped++
    }
    # The first line of output follows the element; the patterns below are not anchored at
    # the end, so that the "\r" Wine writes at the end of a line changes nothing.
    { sub(/^[ \t]*<system-out>/, "") }
    /<testcase / {
      finish(); open = 1; summaries = 0; ran = -1; passed = -1; skipped = 0; status = ""
      if (match($0, / status="[a-z]*"/)) status = substr($0, RSTART + 9, RLENGTH - 10)
      next
    }
    !open { next }
    /^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\./ { summaries++; ran = $2 + 0 }
    /^\[  PASSED  \] [0-9]+ tests?\./ { passed = $4 + 0 }
    /^\[  SKIPPED \] [0-9]+ tests?, listed below:/ { skipped = $4 + 0 }
    /<\/testcase>/ { finish() }
    END { finish(); printf "%d %d %d\n", all_passed, all_failed, all_skipped }
  ' "$1"
}

# run_ctest NAME BUILD_DIR [CTEST_OPTIONS...]: runs the build's tests with CTest, says
# their counts as stage NAME, and fails when a test failed or CTest found none.
run_ctest() {
  local name=$1 dir=$2
  shift 2
  local report code=0 counts
  report=$(mktemp)
  # The report keeps each test's output, its end (GoogleTest's summary) included: CTest keeps
  # 1 KiB of a passed test's output unless told otherwise, and cuts it from the middle.
  ctest --test-dir "$dir" --output-on-failure --output-junit "$report" \
    --test-output-size-passed 1048576 --test-output-truncation middle "$@" || code=$?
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
