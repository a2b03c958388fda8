#!/usr/bin/env bash
# A test run killed with SIGKILL, the whole of it at once as a time limit kills it (its
# process group), leaves nothing behind: no X server or window manager (scripts/lib/with-x11.sh),
# no Wine server or Wine program (scripts/lib/with-wine.sh), no compositor (the Wayland session
# test), and nothing in its temporary folder. Killing with-x11.sh alone ends its X server
# and window manager too. Each run gets a private TMPDIR, in which every folder it makes
# lies, and a mark in its environment that every process it starts inherits, by which
# its processes are found. Usage: killed_run_test.sh BINARY   (the Qt program, for the Wayland session)
set -euo pipefail
program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)

# shellcheck source=scripts/lib/test-steps.sh
source "$root/scripts/lib/test-steps.sh"

# The processes (number and command line) of the run whose TMPDIR is $1.
processes_of() {
  local environ pid
  for environ in $(grep -lsxzF "KILLED_RUN_TEST_MARK=$1" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    echo "$pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | cut -c1-100)"
  done
}

# Waits up to $2 seconds for a process of run $1 whose command line matches $3.
wait_for_process() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    # (grep reads all: with pipefail, one that stops early fails the pipe)
    processes_of "$1" | grep -E -- "$3" >/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds for run $1 to have no process and an empty folder; says what is
# left otherwise.
expect_nothing_left() {
  local dir=$1 seconds=$2 what=$3 left deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    [[ -z $(processes_of "$dir") && -z $(ls -A "$dir") ]] && return 0
    sleep 0.2
  done
  left=$(processes_of "$dir")
  [[ -z $left ]] || fail "$what: still running $seconds s after the kill:"$'\n'"$left"
  [[ -z $(ls -A "$dir") ]] || fail "$what: left in its temporary folder: $(ls -A "$dir" | paste -sd ' ')"
}

# start_run NAME COMMAND...: starts COMMAND as a run of its own (a new session and process
# group, led by $run_pid) with a private TMPDIR ($run_dir).
start_run() {
  echo "-- $1"
  shift
  run_dir=$(mktemp -d)
  env TMPDIR="$run_dir" KILLED_RUN_TEST_MARK="$run_dir" setsid "$@" </dev/null >"$run_dir.log" 2>&1 &
  run_pid=$!
}
finish_run() {
  kill -KILL -- "-$run_pid" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  rm -rf "$run_dir" "$run_dir.log"
}

# 1. A Windows program on the X server, killed with its run.
start_run "Wine under X, the run killed" "$root/scripts/lib/with-x11.sh" "$root/scripts/lib/with-wine.sh" x86_64 \
  bash -c 'wine notepad & exec sleep 600'
if wait_for_process "$run_dir" 120 'notepad[.]exe'; then
  wait_for_process "$run_dir" 10 '^[0-9]+ [^ ]*wineserver' || fail "Wine under X: no Wine server of the run's own"
  kill -KILL -- "-$run_pid"
  expect_nothing_left "$run_dir" 60 "Wine under X"
else
  fail "Wine under X: notepad did not start: $(tail -n 5 "$run_dir.log")"
fi
finish_run

# 2. The Wayland session test, killed with its compositor and the program running.
start_run "the Wayland session, the run killed" "$root/app/tests/wayland_session_test.sh" "$program"
if wait_for_process "$run_dir" 90 '^[0-9]+ [^ ]*Xwayland'; then
  kill -KILL -- "-$run_pid"
  expect_nothing_left "$run_dir" 60 "the Wayland session"
else
  fail "the Wayland session: no Xwayland came up: $(tail -n 5 "$run_dir.log")"
fi
finish_run

# 3. with-x11.sh alone killed, its command left running: the X server and window manager end.
start_run "with-x11.sh alone killed" "$root/scripts/lib/with-x11.sh" sleep 600
if wait_for_process "$run_dir" 30 '^[0-9]+ openbox'; then
  kill -KILL "$run_pid"
  deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    processes_of "$run_dir" | grep -E '^[0-9]+ (Xvfb|openbox)' >/dev/null || break
    sleep 0.2
  done
  left=$(processes_of "$run_dir" | grep -E '^[0-9]+ (Xvfb|openbox)' || true)
  [[ -z $left ]] || fail "with-x11.sh alone killed: still running 20 s later:"$'\n'"$left"
else
  fail "with-x11.sh: openbox did not start: $(tail -n 5 "$run_dir.log")"
fi
finish_run

finish
