#!/usr/bin/env bash
# Builds the site (scripts/build-site.sh) and times it in headless Chromium, headless
# Firefox ESR and WebKitGTK's MiniBrowser in one run (bench/site_bench.py, through the site
# tests' page drivers; WebKit on a private X display large enough for a 1920 x 1080 chart):
# the first painted form, GO's work at N = 16,378 and N = 5 on a 1920 x 1080 bitmap, the
# bytes transferred on a first and a second visit, the questions asked of a drawn chart
# (summary, normal curve, range, cut-off) and GO beside them, and the site's size, as one
# table; then audits the site that ships, served compressed, with Lighthouse (from npm, the
# version locked in bench/lighthouse/) on its mobile and desktop settings, in Debian's
# Chromium. Usage: bench-site.sh [REPEATS [ENGINE...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$("$root/scripts/build-site.sh" | tail -n1)
timed_site=$("$root/scripts/build-site.sh" --test-hooks | tail -n1)
"$root/scripts/install-deps.sh" --audit
# Debian's Python: Selenium comes from python3-selenium.
XVFB_SCREEN=2560x1600x24 "$root/scripts/lib/with-x11.sh" /usr/bin/python3 "$root/bench/site_bench.py" "$timed_site" "$site" "$@"

out=$(mktemp -d)
exec 3< <(python3 "$root/scripts/lib/serve-site.py" "$site" 0)
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$out"' EXIT
read -r url <&3
for setting in mobile desktop; do
  preset=()
  [[ $setting == desktop ]] && preset=(--preset=desktop)
  load=$(cut -d' ' -f1 /proc/loadavg)
  CHROME_PATH=/usr/bin/chromium "$root/build-npm/node_modules/.bin/lighthouse" "$url" "${preset[@]}" --quiet \
    --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
    --only-categories=performance,accessibility,best-practices --output=json --output-path="$out/$setting.json"
  # shellcheck disable=SC2016 # JavaScript, not the shell's
  node -e '
    const report = require(process.argv[1]);
    const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    // What the performance score is made of, each with its own score.
    const parts = [["first-contentful-paint", "first contentful paint"], ["largest-contentful-paint", "largest contentful paint"],
      ["total-blocking-time", "total blocking time"], ["speed-index", "speed index"], ["cumulative-layout-shift", "layout shift"]]
      .map(([id, name]) => `${name} ${report.audits[id].displayValue} (${Math.round(report.audits[id].score * 100)})`);
    const failed = Object.values(report.audits).filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === "binary").map((a) => a.id);
    console.log(`Lighthouse ${report.lighthouseVersion}, ${process.argv[2]} (load average ${process.argv[3]}): ${scores.join(", ")}; ` +
      parts.join(", ") + (failed.length ? `; not passed: ${failed.join(", ")}` : ""));' "$out/$setting.json" "$setting" "$load"
done
