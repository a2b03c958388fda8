# shellcheck shell=bash
# Steps shared by the test scripts (sourced, not run): a failure counted and said, the
# closing line, and waiting with a bound for a program's end.

failures=0
# fail TEXT: says the failure on stderr and counts it; the script goes on.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# True once process $1 has ended, after waiting at most $2 tenths of a second.
ended_within() {
  for _ in $(seq "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$1" 2>/dev/null
}

# Ends the script: "PASS" and exit 0 when nothing failed, exit 1 otherwise.
finish() {
  [[ $failures -eq 0 ]] && echo "PASS"
  exit $((failures > 0))
}
