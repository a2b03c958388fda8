#!/usr/bin/env bash
# The test command counts tests, not CTest's entries: junit_counts (scripts/lib/test-results.sh)
# over CTest's JUnit reports, one report a row below, each with the counts worked out by hand,
# then all rows in one report, whose counts are the rows' sums.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$scripts/lib/test-results.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# testcase STATUS OUTPUT: one entry of CTest's report, as CTest writes it (the output
# escaped for XML; a failure or a skip says so in an element of its own).
testcase() {
  local verdict=""
  case $1 in
    fail) verdict='<failure message=""/>' ;;
    notrun) verdict='<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>' ;;
  esac
  printf '\t<testcase name="t" classname="t" time="0.1" status="%s">\n\t\t%s\n\t\t<system-out>%b</system-out>\n\t</testcase>\n' \
    "$1" "$verdict" "$2"
}
report() {
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="(empty)"\n\ttests="1"\n\t>\n'
  cat
  printf '</testsuite>\n'
}

run='Running main() from gmock_main.cc\n[==========] Running 5 tests from 1 test suite.\n'
rows=(
  # name | status | output | passed failed skipped
  # A suite under Wine or Node.js: five tests, one of them skipped by GoogleTest.
  "suite, one skipped|run|${run}[==========] 5 tests from 1 test suite ran. (3 ms total)\n[  PASSED  ] 4 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] S.E\n|4 0 1"
  # Two of three failed: the program's status is CTest's failure, the summary says which.
  "suite, two failed|fail|${run}[==========] 3 tests from 1 test suite ran. (3 ms total)\n[  PASSED  ] 1 test.\n[  FAILED  ] 2 tests, listed below:\n[  FAILED  ] S.A\n[  FAILED  ] S.B\n\n 2 FAILED TESTS\n|1 2 0"
  # Wine ends its lines with \r.
  "Wine's line ends|run|${run}[==========] 3 tests from 2 test suites ran. (3 ms total)\r\n[  PASSED  ] 3 tests.\r\n|3 0 0"
  # Ended by a crash before any summary: one failure, whatever ran before.
  "crashed|fail|${run}[ RUN      ] S.A\n[       OK ] S.A (0 ms)\n[ RUN      ] S.B\n|0 1 0"
  # Every test passed, then a sanitizer's report at exit failed the program.
  "failed after its tests|fail|${run}[==========] 2 tests from 1 test suite ran. (3 ms total)\n[  PASSED  ] 2 tests.\n==1==ERROR: LeakSanitizer: detected memory leaks\n|1 1 0"
  # One test a CTest entry (the native builds), skipped by GoogleTest: CTest says not run.
  "one test, skipped|notrun|${run}[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 0 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] S.A\n|0 0 1"
  # No GoogleTest program: counted once, as CTest saw it.
  "a script, passed|run|all well\n|1 0 0"
  "a script, failed|fail|something went wrong\n|0 1 0"
  "not run|notrun||0 0 1"
  "disabled|disabled|Disabled|0 0 1"
  # A script's test whose output quotes GoogleTest's lines of runs it made: no summary of its own.
  "quotes several runs|run|[==========] 1 test from 1 test suite ran.\n[  PASSED  ] 1 test.\n[==========] 2 tests from 1 test suite ran.\n[  PASSED  ] 2 tests.\n|1 0 0"
  # XML's escapes in a test's output change nothing.
  "escaped output|run|${run}a &amp; &lt;b&gt;\n[==========] 2 tests from 1 test suite ran. (1 ms total)\n[  PASSED  ] 2 tests.\n|2 0 0"
)

failures=0
sum=(0 0 0)
for row in "${rows[@]}"; do
  IFS='|' read -r name status output expected <<<"$row"
  testcase "$status" "$output" >>"$work/all"
  got=$(testcase "$status" "$output" | report >"$work/one" && junit_counts "$work/one")
  if [[ $got != "$expected" ]]; then
    echo "FAIL: $name: counted \"$got\", expected \"$expected\""
    failures=$((failures + 1))
  fi
  read -r p f s <<<"$expected"
  sum=($((sum[0] + p)) $((sum[1] + f)) $((sum[2] + s)))
done
got=$(report <"$work/all" >"$work/whole" && junit_counts "$work/whole")
if [[ $got != "${sum[*]}" ]]; then
  echo "FAIL: every row in one report: counted \"$got\", expected \"${sum[*]}\""
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "all ${#rows[@]} rows and their sum counted as expected"
exit $((failures > 0))
