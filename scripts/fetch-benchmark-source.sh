#!/usr/bin/env bash
# Unpacks Debian's source package of Google Benchmark (the release's own version, with
# its Debian patches) into DIR, and prints the path of its sources as the last line.
# Debian ships Google Benchmark built for this machine only; a cross build for Windows
# needs its sources. They come through a private package list of source entries kept in
# DIR, so the machine's apt configuration is left as it was. A second run reuses them.
# Needs dpkg-source (Debian package dpkg-dev).
# Usage: fetch-benchmark-source.sh DIR
#   BINOMIAL_DEBIAN_MIRROR  the archive to fetch from (default http://deb.debian.org/debian)
set -euo pipefail

[[ $# -eq 1 ]] || {
  echo "usage: $(basename "$0") DIR" >&2
  exit 2
}
mkdir -p "$1"
dir=$(cd "$1" && pwd)

# unpacked: the folder of sources unpacked in DIR, or nothing.
unpacked() {
  local top
  top=$(find "$dir" -maxdepth 2 -path "$dir/benchmark-*/CMakeLists.txt" -print -quit)
  [[ -z "$top" ]] || dirname "$top"
}
sources=$(unpacked)
if [[ -n "$sources" ]]; then
  echo "$sources"
  exit 0
fi

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n "$codename" ]] || {
  echo "$(basename "$0"): no release codename in /etc/os-release" >&2
  exit 1
}
apt_dir=$dir/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
echo "deb-src ${BINOMIAL_DEBIAN_MIRROR:-http://deb.debian.org/debian} $codename main" >"$apt_dir/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o Debug::NoLocking=true
)
# As root apt downloads as its sandbox user, who may not write here.
[[ $(id -u) -ne 0 ]] || apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq >&2
(cd "$dir" && apt-get "${apt_options[@]}" source -qq benchmark >&2)

sources=$(unpacked)
[[ -n "$sources" ]] || {
  echo "$(basename "$0"): no sources unpacked in $dir" >&2
  exit 1
}
echo "$sources"
