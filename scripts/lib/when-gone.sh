#!/usr/bin/env bash
# Runs COMMAND once process PID has ended, however it ended: what a script's EXIT trap
# does, for the one case where no trap runs (SIGKILL). Start it detached from the
# script's process group (setsid), so that a kill of the whole group leaves it to clean
# up; the script stops it (kill) before its own cleanup when it ends normally.
# Usage: when-gone.sh PID COMMAND [ARGS...]
set -uo pipefail
pid=$1
shift

# shellcheck source=scripts/lib/process-start.sh
source "$(dirname "$0")/process-start.sh"
# The state letter; Z is a process that has ended and waits for its parent to collect it.
state_of() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1; }

birth=$(started_at "$pid")
[[ -n $birth ]] || exec "$@"
while [[ $(started_at "$pid") == "$birth" && $(state_of "$pid") != Z ]]; do
  sleep 0.5
done
exec "$@"
