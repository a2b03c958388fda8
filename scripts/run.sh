#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks) into build/,
# and starts it. Further arguments go to the program's build configuration (cmake options).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja "$@" >/dev/null
cmake --build "$root/build" --target binomial_program
exec "$root/build/app/binomial"
