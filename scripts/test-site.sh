#!/usr/bin/env bash
# Builds the site (scripts/build-site.sh, which installs what is missing) and runs the
# program's tests against it (app/tests/web_program_test.py) in three engines, one after
# another, each engine's counts recorded apart: headless Chromium, headless Firefox ESR
# (over WebDriver BiDi) and WebKitGTK's MiniBrowser (on a private X display). Each test
# serves the site on 127.0.0.1 itself, the copy with the page's hooks for tests, and one
# test checks that the site that ships has none. Before them: the drivers of the
# browser tests are checked to leave nothing running when the browser fails, and the GO
# tests of every backend run over the web backend's test driver in a page of the same
# browser. The chart on the page is compared with the one chart_reference_image draws on
# this machine (scripts/lib/chart-reference.sh: BINOMIAL_CHART_REFERENCE names it, or it
# comes from the Linux build). A picture of the page after GO goes to
# BINOMIAL_SCREENSHOT where that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"

site=$("$root/scripts/build-site.sh" --test-hooks | tail -n1)
shipped_site=$root/build-site/site
BINOMIAL_CHART_REFERENCE=$("$root/scripts/lib/chart-reference.sh") || exit 1

status=0
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# counts_of FILE: "passed failed skipped" from a Python test's last summary line.
counts_of() {
  local counts
  counts=$(sed -n 's/^\([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped$/\1 \2 \3/p' "$1" | tail -n1)
  echo "${counts:-0 1 0}"
}

/usr/bin/python3 "$root/platform/web/testing/driver_cleanup_test.py" 2>&1 | tee "$output" || status=1
# shellcheck disable=SC2046 # three numbers
record_result "The browser tests' drivers, nothing left running" $(counts_of "$output")

# The backend-neutral GO and Find k tests over the web backend's test driver, in a page of the same
# browser: a build of the web backend with its tests, of which only those are built.
tests_dir=$root/build-site-tests
cmake -S "$root" -B "$tests_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBINOMIAL_BACKEND=web \
  -DBINOMIAL_TESTS=ON -DBINOMIAL_BENCH=OFF ${CI:+-DBINOMIAL_WERROR=ON} >/dev/null
cmake --build "$tests_dir" --target app_go_handler_web_tests app_find_k_web_tests --parallel "${BUILD_JOBS:-2}"
run_ctest "The web backend's GO tests in headless Chromium" "$tests_dir" -R '^web[.]' || status=1

# Debian's Python: Selenium comes from python3-selenium. An engine missing on the machine
# fails its tests (scripts/install-deps.sh --site installs all three).
export BINOMIAL_SITE=$site BINOMIAL_SHIPPED_SITE=$shipped_site BINOMIAL_CHART_REFERENCE
tests=(/usr/bin/python3 "$root/app/tests/web_program_test.py")
for engine in chromium firefox webkit; do
  case $engine in
    chromium) name="headless Chromium" run=("${tests[@]}") ;;
    firefox) name="headless Firefox ESR" run=("${tests[@]}") ;;
    webkit) name="WebKitGTK (MiniBrowser)" run=("$root/scripts/lib/with-x11.sh" "${tests[@]}") ;;
  esac
  started=$SECONDS
  BINOMIAL_BROWSER=$engine "${run[@]}" 2>&1 | tee "$output" || status=1
  echo "The site in $name: $((SECONDS - started)) s"
  # shellcheck disable=SC2046 # three numbers
  record_result "The site in $name" $(counts_of "$output")
done
exit "$status"
