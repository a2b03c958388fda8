#!/usr/bin/env bash
# Builds the site (scripts/build-web.sh, which installs what is missing) and runs the
# program's tests in headless Chromium against it (app/tests/web_program_test.py): each
# test serves the site on 127.0.0.1 itself. The chart on the page is compared with the
# one chart_reference_image draws on this machine: BINOMIAL_CHART_REFERENCE names it, or
# it is built here from a build for this machine with nothing else in it. A picture of
# the page after GO goes to BINOMIAL_SCREENSHOT where that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/test-results.sh
source "$root/scripts/lib/test-results.sh"

site=$("$root/scripts/build-web.sh" | tail -n1)
if [[ -z "${BINOMIAL_CHART_REFERENCE:-}" ]]; then
  host_dir=$root/build-reference
  cmake -S "$root" -B "$host_dir" -G Ninja -DBINOMIAL_BENCH=OFF >/dev/null
  cmake --build "$host_dir" --parallel "${BUILD_JOBS:-2}" --target chart_reference_image >/dev/null
  BINOMIAL_CHART_REFERENCE=$(find "$host_dir" -name chart_reference_image -type f -perm -u+x | head -n1)
fi
[[ -n $BINOMIAL_CHART_REFERENCE ]] || { echo "test-site: chart_reference_image was not built" >&2; exit 1; }

output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
# Debian's Python: Selenium comes from python3-selenium.
BINOMIAL_SITE=$site BINOMIAL_CHART_REFERENCE=$BINOMIAL_CHART_REFERENCE \
  /usr/bin/python3 "$root/app/tests/web_program_test.py" 2>&1 | tee "$output" || status=$?
counts=$(sed -n 's/^\([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped$/\1 \2 \3/p' "$output" | tail -n1)
[[ -n $counts ]] || counts="0 1 0"
# shellcheck disable=SC2086 # three numbers
record_result "The site in headless Chromium" $counts
exit "$status"
