#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing,
# so a second run costs nothing. Usage: install-deps.sh [--test]
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf qt6-base-dev fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev)
if [[ "${1:-}" == "--test" ]]; then
  # Headless X server, window manager and window tools for the tests on a real display;
  # clang and its runtimes for the fuzzers; tools to build and check the Debian package.
  packages+=(xvfb xauth x11-utils xdotool openbox imagemagick clang libclang-rt-14-dev)
  packages+=(dpkg-dev desktop-file-utils file)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
