#!/usr/bin/env bash
# Ends the processes listed in DIR/pids ("PID START" a line, START the process's start
# time as /proc gives it, so that a later process with the same number is spared), then
# removes DIR. The watcher of watch-over.sh runs it. Usage: end-listed.sh DIR
set -uo pipefail
# shellcheck source=scripts/lib/process-start.sh
source "$(dirname "$0")/process-start.sh"
dir=$1
while read -r pid start; do
  [[ $(started_at "$pid") == "$start" ]] && kill "$pid" 2>/dev/null
done <"$dir/pids"
sleep 1
rm -rf "$dir"
