# shellcheck shell=bash
# Sourced, not run. started_at PID: the process's start time (field 22 of its stat), empty
# when there is no such process; a later process with the same number has another one.
# Fields are counted after the command name, which may hold spaces.
started_at() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
