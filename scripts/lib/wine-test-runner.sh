#!/usr/bin/env bash
# Runs one test program of the Windows builds under Wine: CTest's emulator for them (the
# toolchain files name it). Under load Wine now and then fails to start a process at all:
# it ends at once, with a failure status and without a byte of output of the program's: either
# nothing at all, or only the two lines of Wine's own report that it could not start it
# ("Application could not be started, …" / "ShellExecuteEx failed: …", seen once in about a
# thousand starts on a loaded 2-core machine). Every program run here is a GoogleTest
# program, which writes a line (the run's header, or the list of its tests) before any test
# runs; so a run that ends within seconds with nothing of the program's never got to a test,
# and exactly that case is started again (twice at most), saying so on stderr. Any other
# outcome is the program's own, passed on as it is.
# Usage: wine-test-runner.sh PROGRAM.exe [ARGS...]
set -uo pipefail

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Whether stderr holds nothing, or nothing but Wine's report that the program did not start.
only_wine_start_report() {
  [[ -s $out/stderr ]] || return 0
  local lines
  mapfile -t lines <"$out/stderr"
  [[ ${#lines[@]} -eq 2 &&
    ${lines[0]%$'\r'} == "Application could not be started, or no application associated with the specified file." &&
    ${lines[1]%$'\r'} == "ShellExecuteEx failed: "* ]]
}

for attempt in 1 2 3; do
  started=$SECONDS
  code=0
  wine "$@" >"$out/stdout" 2>"$out/stderr" || code=$?
  if [[ $code -ne 0 && ! -s $out/stdout && $((SECONDS - started)) -le 5 && $attempt -lt 3 ]] && only_wine_start_report; then
    reason="no output"
    [[ ! -s $out/stderr ]] || reason="Wine's report: $(tail -n 1 "$out/stderr" | tr -d '\r')"
    echo "wine-test-runner: Wine did not start $1 (status $code after $((SECONDS - started)) s, $reason): starting it again" >&2
    continue
  fi
  break
done
cat "$out/stdout"
cat "$out/stderr" >&2
# A test run that ends well has said so: a process killed from outside can leave Wine with
# status 0 and no verdict of the program's.
if [[ $code -eq 0 && " $* " == *" --gtest_filter="* ]] && ! grep -q '^\[  PASSED  \] ' "$out/stdout"; then
  echo "wine-test-runner: $1 ended with status 0 but without GoogleTest's verdict: a failure" >&2
  exit 1
fi
exit "$code"
