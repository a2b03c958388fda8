# shellcheck shell=bash
# watch_over DIR (sourced, not run): should this shell end without its own clean-up (a
# SIGKILL), the processes whose numbers are listed in DIR/pids, one a line, are ended and
# DIR is removed all the same, by a detached watcher (when-gone.sh). Sets $watcher: the
# shell's own clean-up kills it first.
watch_over() {
  touch "$1/pids"
  # shellcheck disable=SC2016 # the watcher's shell expands $1
  setsid "$(dirname "${BASH_SOURCE[0]}")/when-gone.sh" $$ \
    bash -c 'kill $(cat "$1/pids") 2>/dev/null; sleep 1; rm -rf "$1"' _ "$1" </dev/null >/dev/null 2>&1 &
  watcher=$!
}
