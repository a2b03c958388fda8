#!/usr/bin/env bash
# Builds the site (scripts/build-site.sh, which installs what is missing) and runs the
# program's tests against it (app/tests/web_program_test.py) in three engines, each
# engine's counts recorded apart: headless Chromium, headless Firefox ESR (over WebDriver
# BiDi) and WebKitGTK's MiniBrowser (on a private X display). Each test serves the site on
# 127.0.0.1 itself, the copy with the page's hooks for tests, and one test checks that the
# site that ships has none. First, the drivers of the browser tests are checked to leave
# nothing running when the browser fails. Then, in two groups at once: the GO tests of
# every backend over the web backend's test driver in a page of headless Chromium (built
# in the same tree as the site) and the site's tests in Chromium; and those in Firefox and
# then in WebKit. The chart on the page is compared with the
# one chart_reference_image draws on this machine (scripts/lib/chart-reference.sh:
# BINOMIAL_CHART_REFERENCE names it, or it comes from the Linux build). A picture of the
# page after GO in Chromium goes to BINOMIAL_SCREENSHOT where that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"

site=$("$root/scripts/build-site.sh" --test-hooks | tail -n1)
dir=$root/build-site
shipped_site=$dir/site
BINOMIAL_CHART_REFERENCE=$("$root/scripts/lib/chart-reference.sh") || exit 1

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# counts_of FILE: "passed failed skipped" from a Python test's last summary line.
counts_of() {
  local counts
  counts=$(sed -n 's/^\([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped$/\1 \2 \3/p' "$1" | tail -n1)
  echo "${counts:-0 1 0}"
}

/usr/bin/python3 "$root/platform/web/testing/driver_cleanup_test.py" 2>&1 | tee "$work/cleanup" || status=1
# shellcheck disable=SC2046 # three numbers
record_result "The browser tests' drivers, nothing left running" $(counts_of "$work/cleanup")

# The backend-neutral GO and Find k tests over the web backend's test driver: of the
# tests of the site's tree (configured with them by build-site.sh --test-hooks), only those
# are built.
cmake --build "$dir" --target app_go_handler_web_tests app_find_k_web_tests --parallel "${BUILD_JOBS:-2}"

# Debian's Python: Selenium comes from python3-selenium. An engine missing on the machine
# fails its tests (scripts/install-deps.sh --site installs all three).
export BINOMIAL_SITE=$site BINOMIAL_SHIPPED_SITE=$shipped_site BINOMIAL_CHART_REFERENCE
# site_tests_in ENGINE NAME [WRAPPER...]: the site's tests in one engine.
site_tests_in() {
  local engine=$1 name=$2 started=$SECONDS code=0 screenshot=""
  shift 2
  # One picture, Chromium's: two engines run at once.
  [[ $engine != chromium ]] || screenshot=${BINOMIAL_SCREENSHOT:-}
  BINOMIAL_BROWSER=$engine BINOMIAL_SCREENSHOT=$screenshot "$@" /usr/bin/python3 "$root/app/tests/web_program_test.py" 2>&1 |
    tee "$work/$engine.output" || code=1
  echo "The site in $name: $((SECONDS - started)) s"
  # shellcheck disable=SC2046 # three numbers
  record_result "The site in $name" $(counts_of "$work/$engine.output")
  return "$code"
}

# Two groups at the same time. On a quiet 2-core machine each takes about 4 minutes alone,
# 9 one after the other, and both together 7: much of a browser test's time is waiting (for
# a page, a hold, a dialog). All three engines at once made each far slower beside the
# other lane's work. No two tests share a display, a port or a profile
# (headless, or on an X server of its own). Each group's output and counts are kept apart
# and said whole, in this order, once both have ended.
# shellcheck disable=SC2317 # run through in_background
chromium_group() {
  local code=0
  run_ctest "The web backend's GO tests in headless Chromium" "$dir" -R '^web[.]' || code=1
  site_tests_in chromium "headless Chromium" || code=1
  return "$code"
}
# shellcheck disable=SC2317 # run through in_background
firefox_and_webkit_group() {
  local code=0
  site_tests_in firefox "headless Firefox ESR" || code=1
  site_tests_in webkit "WebKitGTK (MiniBrowser)" "$root/scripts/lib/with-x11.sh" || code=1
  return "$code"
}
ids=()
pids=()
in_background() {
  local id=$1
  shift
  ids+=("$id")
  BINOMIAL_TEST_RESULTS=$work/$id.counts "$@" >"$work/$id.log" 2>&1 </dev/null &
  pids+=($!)
}
in_background chromium chromium_group
in_background firefox-and-webkit firefox_and_webkit_group

for i in "${!ids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$work/${ids[$i]}.log"
  touch "$work/${ids[$i]}.counts"
  [[ -z ${BINOMIAL_TEST_RESULTS:-} ]] || cat "$work/${ids[$i]}.counts" >>"$BINOMIAL_TEST_RESULTS"
done
exit "$status"
