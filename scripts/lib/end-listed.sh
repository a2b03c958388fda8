#!/usr/bin/env bash
# Ends the processes listed in DIR/pids ("PID START" a line, START the process's start
# time as /proc gives it, so that a later process with the same number is spared), then
# removes DIR. The watcher of watch-over.sh runs it. Usage: end-listed.sh DIR
set -uo pipefail
dir=$1
while read -r pid start; do
  [[ $(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f20) == "$start" ]] && kill "$pid" 2>/dev/null
done <"$dir/pids"
sleep 1
rm -rf "$dir"
