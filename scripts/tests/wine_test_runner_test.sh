#!/usr/bin/env bash
# scripts/lib/wine-test-runner.sh starts a program again exactly when Wine never started it
# (a quick end, a failure status, no output at all), and passes every other outcome on as
# it is, a failure included. A stand-in `wine` on PATH plays each case from a script of
# outcomes, one line per start: "STATUS" ends at once without output, "STATUS TEXT" writes
# TEXT first, "STATUS TEXT SECONDS" also takes that long (TEXT "-": nothing written;
# "err:TEXT": TEXT on stderr; "not-started": Wine's report that it could not start it;
# "_" in TEXT: a space).
set -euo pipefail
runner=$(cd "$(dirname "$0")/../lib" && pwd)/wine-test-runner.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/wine" <<'WINE'
#!/usr/bin/env bash
# Plays the next line of $OUTCOMES; counts its starts in $OUTCOMES.starts.
starts=$(($(cat "$OUTCOMES.starts" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$OUTCOMES.starts"
read -r status text seconds < <(sed -n "${starts}p" "$OUTCOMES")
[[ -z ${seconds:-} ]] || sleep "$seconds"
case ${text:-} in
  "" | -) ;;
  # Wine's own report that it could not start the program, as its start.exe writes it.
  not-started) printf '%s\r\n' "Application could not be started, or no application associated with the specified file." \
    "ShellExecuteEx failed: Internal error." >&2 ;;
  err:*) echo "${text#err:}" >&2 ;;
  *) echo "${text//_/ }" ;;
esac
exit "$status"
WINE
chmod +x "$work/bin/wine"

# shellcheck source=scripts/lib/test-steps.sh
source "$(dirname "$0")/../lib/test-steps.sh"
# case NAME EXPECTED_STATUS EXPECTED_STARTS EXPECTED_OUTPUT OUTCOME...
case_of() {
  local name=$1 status=$2 starts=$3 output=$4
  shift 4
  export OUTCOMES=$work/$name
  printf '%s\n' "$@" >"$OUTCOMES"
  local code=0 out
  out=$(PATH="$work/bin:$PATH" "$runner" test.exe ${RUN_ARGS:---gtest_list_tests} 2>"$work/$name.err") || code=$?
  local actual_starts
  actual_starts=$(cat "$OUTCOMES.starts")
  if [[ $code != "$status" || $actual_starts != "$starts" || $out != "$output" ]]; then
    fail "$name: status $code, $actual_starts start(s), output '$out'; expected $status, $starts, '$output'"
  fi
  if ((starts > 1)) && ! grep -q "Wine did not start test.exe" "$work/$name.err"; then
    fail "$name: started again without saying so"
  fi
}

# name                              status starts output   outcomes
case_of passes                      0      1      "ok"     "0 ok"
case_of fails_with_output           1      1      "FAILED" "1 FAILED" "0 ok"
# A test that fails silently but not at once is the program's own failure.
case_of fails_late_without_output   1      1      ""       "1 - 7" "0 ok"
case_of not_started_then_passes     0      2      "ok"     "53" "0 ok"
case_of not_started_then_fails      1      2      "FAILED" "53" "1 FAILED"
# Three starts at most: a program that never starts fails with Wine's status.
case_of never_started               53     3      ""       "53" "53" "53" "0 ok"
# Wine's report that it could not start the program is no output of the program's.
case_of wine_reported_not_started   0      2      "ok"     "1 not-started" "0 ok"
# Anything else on stderr is the program's own, however quick.
case_of quick_failure_on_stderr     3      1      ""       "3 err:crashed" "0 ok"
case_of not_started_reported_late   1      1      ""       "1 not-started 7" "0 ok"
# A test run that ends well without GoogleTest's verdict never finished its test.
RUN_ARGS=--gtest_filter=A.B case_of test_without_verdict 1 1 "" "0 -"
RUN_ARGS=--gtest_filter=A.B case_of test_with_verdict 0 1 "[  PASSED  ] 1 test." "0 [__PASSED__]_1_test."
# A quiet success is a success.
case_of quiet_success               0      1      ""       "0"

finish
