#!/usr/bin/env bash
# Builds for WebAssembly, with Debian's emscripten, everything that needs no toolkit: rtl,
# canvas, binomial, chart, the platform core over the in-memory window system, and the
# window's tests over it (BINOMIAL_BACKEND memory, no program), into build-node/; then runs
# their tests with CTest under Node.js. Installs what is missing first
# (scripts/install-deps.sh --node). A build that fails fails the script before any test runs.
# Further arguments go to CTest (e.g. -R ChartSave: the tests whose names match).
# Usage: test-node.sh [ctest options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"

elapsed() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
started=$SECONDS

"$root/scripts/install-deps.sh" --node

dir=$root/build-node
echo "== WebAssembly: build"
# Optimised as the Linux build, without its debug information, which slows the link
# (emscripten's optimiser reads it all) and adds nothing to a test's failure under Node.
cmake -S "$root" -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DBINOMIAL_BACKEND=memory -DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=OFF -DBINOMIAL_WERROR=ON >/dev/null
# Two jobs: the machine's cores are shared.
cmake --build "$dir" --parallel "${BUILD_JOBS:-2}"
built=$SECONDS

echo "== WebAssembly: test under Node.js"
status=0
run_ctest "WebAssembly under Node.js" "$dir" -j"$(nproc)" "$@" || status=1
echo "== WebAssembly: built in $(elapsed $((built - started))), tested in $(elapsed $((SECONDS - built)))"
exit "$status"
