#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into build-windows-<arch>/ and prints,
# as its last line, the absolute path of binomial.exe. Installs the cross compiler first
# if it is missing. Further arguments go to cmake (e.g. -DBINOMIAL_TESTS=OFF).
# Usage: build-windows.sh i686|x86_64 [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

arch=${1:-}
case "$arch" in
  i686) compiler_package=g++-mingw-w64-i686-posix ;;
  x86_64) compiler_package=g++-mingw-w64-x86-64-posix ;;
  *)
    echo "usage: $0 i686|x86_64 [cmake options...]" >&2
    exit 2
    ;;
esac
shift

missing=()
for p in "$compiler_package" cmake ninja-build; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

dir=$root/build-windows-$arch
# The benchmarks need Google Benchmark's sources (scripts/fetch-benchmark-source.sh): they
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
