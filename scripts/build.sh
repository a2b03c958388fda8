#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1, with further cmake options after it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
# CI (which sets CI=true) builds with warnings as errors.
werror=()
[[ -n "${CI:-}" ]] && werror=(-DBINOMIAL_WERROR=ON)
cmake -S "$root" -B "$dir" -G Ninja "${werror[@]}" "$@" >/dev/null
cmake --build "$dir"
