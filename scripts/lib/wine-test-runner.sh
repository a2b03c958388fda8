#!/usr/bin/env bash
# Runs one test program of the Windows builds under Wine: CTest's emulator for them (the
# toolchain files name it). Under load Wine now and then fails to start a process at all:
# it ends at once, with a failure status and without a byte of output. Every program run
# here is a GoogleTest program, which writes a line (the run's header, or the list of its
# tests) before any test runs; so a run that ends within seconds with no output at all
# never got to a test, and exactly that case is started again (twice at most), saying so
# on stderr. Any other outcome is the program's own, passed on as it is.
# Usage: wine-test-runner.sh PROGRAM.exe [ARGS...]
set -uo pipefail

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for attempt in 1 2 3; do
  started=$SECONDS
  code=0
  wine "$@" >"$out/stdout" 2>"$out/stderr" || code=$?
  if [[ $code -ne 0 && ! -s $out/stdout && ! -s $out/stderr && $((SECONDS - started)) -le 5 && $attempt -lt 3 ]]; then
    echo "wine-test-runner: Wine did not start $1 (status $code after $((SECONDS - started)) s, no output): starting it again" >&2
    continue
  fi
  break
done
cat "$out/stdout"
cat "$out/stderr" >&2
exit "$code"
