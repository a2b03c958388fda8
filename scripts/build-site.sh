#!/usr/bin/env bash
# Installs what is missing, builds the program for the browser (WebAssembly, the web
# backend) into build-site/, and puts the finished site into dist/site/ (or the folder given
# as OUT): the page, its style, the program's loader and module, the icon, the web app
# manifest and the fonts. The folder is static: any web server serves it, from any path.
# With --test-hooks it builds instead the same site with the page's hooks for the site's
# browser tests and its benchmark (build-site/site-with-test-hooks/, which is not copied),
# in the tree configured with the tests too (scripts/test-site.sh builds the web backend's
# own there, on the same objects as the site's).
# The last line printed is the site's folder.
# Usage: build-site.sh [--test-hooks] [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=site
tests=OFF
if [[ ${1:-} == --test-hooks ]]; then
  target=site_with_test_hooks
  tests=ON
  shift
fi
out=${1:-$root/dist/site}
dir=$root/build-site

"$root/scripts/install-deps.sh" --site >&2
# CI (which sets CI=true) builds with warnings as errors.
werror=()
[[ -n "${CI:-}" ]] && werror=(-DBINOMIAL_WERROR=ON)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBINOMIAL_BACKEND=web -DBINOMIAL_TESTS=$tests -DBINOMIAL_BENCH=OFF "${werror[@]}" >/dev/null
# Two jobs: the machine's cores are shared.
cmake --build "$dir" --target "$target" --parallel "${BUILD_JOBS:-2}" >&2

if [[ $target == site_with_test_hooks ]]; then
  echo "$dir/site-with-test-hooks"
  exit 0
fi
rm -rf "$out"
mkdir -p "$out"
cp -R "$dir/site/." "$out/"
(cd "$out" && pwd)
