#!/usr/bin/env bash
# Makes the Windows release in dist/ and prints the paths of its files: for each target, a
# zip of binomial.exe and README.txt, and an installer made by NSIS (CPack's ZIP and NSIS
# generators, set up in packaging/windows/). Installs what is missing, then builds the
# targets through scripts/build-windows.sh, into build-windows-<arch>/.
# Usage: package-windows.sh [ARCH...]   (default: x86_64 i686)
# Check the result with packaging/windows/tests/check_installer.sh dist.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arches=("$@")
[[ ${#arches[@]} -gt 0 ]] || arches=(x86_64 i686)
dist=$root/dist

"$root/scripts/install-deps.sh" --windows >&2

mkdir -p "$dist"
made=()
for arch in "${arches[@]}"; do
  started=$SECONDS
  echo "== $arch: build" >&2
  program=$("$root/scripts/build-windows.sh" "$arch" | tail -n1)
  build=$root/build-windows-$arch
  [[ $program == "$build/app/binomial.exe" && -f $program ]] ||
    { echo "package-windows: no $build/app/binomial.exe after the build" >&2; exit 1; }

  echo "== $arch: package" >&2
  packages=$build/packages
  rm -rf "$packages"
  if ! cpack --config "$build/CPackConfig.cmake" -B "$packages" >"$build/cpack.log" 2>&1; then
    cat "$build/cpack.log" >&2
    # makensis's own words are in a log of their own.
    find "$packages" -name NSISOutput.log -exec tail -n 20 {} \; >&2
    exit 1
  fi
  for package in "$packages"/*; do
    [[ -f $package ]] || continue
    cp "$package" "$dist/"
    made+=("$dist/$(basename "$package")")
  done
  echo "== $arch: done in $((SECONDS - started)) s" >&2
done
printf '%s\n' "${made[@]}"
