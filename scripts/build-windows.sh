#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into build-windows-<arch>/ and prints,
# as its last line, the absolute path of binomial.exe. Installs the cross compilers first
# where they are missing (scripts/install-deps.sh --mingw). Further arguments go to cmake
# (e.g. -DBINOMIAL_TESTS=OFF).
# Usage: build-windows.sh i686|x86_64 [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

arch=${1:-}
case "$arch" in
  i686 | x86_64) ;;
  *)
    echo "usage: $0 i686|x86_64 [cmake options...]" >&2
    exit 2
    ;;
esac
shift
"$root/scripts/install-deps.sh" --mingw >&2

dir=$root/build-windows-$arch
# The benchmarks need Google Benchmark's sources (scripts/lib/fetch-benchmark-source.sh): they
# stay off unless asked for, with -DBINOMIAL_BENCH=ON -DBINOMIAL_BENCHMARK_SOURCE=DIR.
# Optimised as the Linux build, without its debug information, which more than doubles
# the time a cross build takes and the size of the exe.
cmake -S "$root" -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$arch-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DBINOMIAL_BACKEND=win32 -DBINOMIAL_BENCH=OFF "$@" >&2
# Two jobs: the machine's cores are shared.
cmake --build "$dir" --parallel "${BUILD_JOBS:-2}" >&2
echo "$dir/app/binomial.exe"
