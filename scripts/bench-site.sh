#!/usr/bin/env bash
# Builds the site (scripts/build-site.sh) and times it in headless Chromium
# (bench/site_bench.py): the first painted form, GO's work at N = 16,378 on a 1920 x 1080
# bitmap, and the site's size. Usage: bench-site.sh [REPEATS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$("$root/scripts/build-site.sh" | tail -n1)
timed_site=$("$root/scripts/build-site.sh" --test-hooks | tail -n1)
# Debian's Python: Selenium comes from python3-selenium.
exec /usr/bin/python3 "$root/bench/site_bench.py" "$timed_site" "$site" "$@"
