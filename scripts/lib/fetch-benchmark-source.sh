#!/usr/bin/env bash
# Unpacks Debian's source package of Google Benchmark (the release's own version, with
# its Debian patches) into DIR, and prints the path of its sources as the last line.
# Debian ships Google Benchmark built for this machine only; a cross build for Windows
# needs its sources. They come from the archives this machine's apt already uses: a
# private list in DIR names, as source entries, the archives of apt's own binary entries,
# so the machine's apt configuration is left as it was. A second run reuses them.
# Exits non-zero where no source can be had (no archive offers it, or none is reached).
# Needs dpkg-source (Debian package dpkg-dev).
# Usage: fetch-benchmark-source.sh DIR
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

apt_dir=$dir/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# The archive, suite and component of every binary package list apt has configured.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  LC_ALL=C sort -u | sed 's/^/deb-src /' >"$apt_dir/sources.list"
[[ -s $apt_dir/sources.list ]] || {
  echo "$(basename "$0"): apt has no package archive configured" >&2
  exit 1
}
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o Debug::NoLocking=true
)
# As root apt downloads as its sandbox user, who may not write here.
[[ $(id -u) -ne 0 ]] || apt_options+=(-o APT::Sandbox::User=root)
# An archive without source lists spoils no other: what the others offer is enough.
apt-get "${apt_options[@]}" update -qq >&2 || echo "$(basename "$0"): not every archive's source list was read" >&2
(cd "$dir" && apt-get "${apt_options[@]}" source -qq benchmark >&2)

sources=$(unpacked)
[[ -n "$sources" ]] || {
  echo "$(basename "$0"): no sources unpacked in $dir" >&2
  exit 1
}
echo "$sources"
