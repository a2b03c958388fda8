# shellcheck shell=bash
# Sourced, not run. watch_over DIR: should this shell end without its own clean-up (a
# SIGKILL), the processes named by watch_pid are ended and DIR is removed all the same, by
# a detached watcher (when-gone.sh). Sets $watcher: the shell's own clean-up kills it first.
# shellcheck source=scripts/lib/process-start.sh
source "$(dirname "${BASH_SOURCE[0]}")/process-start.sh"

watch_over() {
  touch "$1/pids"
  setsid "$(dirname "${BASH_SOURCE[0]}")/when-gone.sh" $$ "$(dirname "${BASH_SOURCE[0]}")/end-listed.sh" "$1" \
    </dev/null >/dev/null 2>&1 &
  watcher=$!
}

# watch_pid DIR PID: the watcher of DIR ends process PID (that process, not a later one
# that gets its number).
watch_pid() {
  local start
  start=$(started_at "$2")
  [[ -z $start ]] || echo "$2 $start" >>"$1/pids"
}
