#!/usr/bin/env bash
# Builds the site (scripts/build-site.sh) and serves it on 127.0.0.1 until stopped (Ctrl+C),
# printing the address to open. PORT chooses the port (default 8000; 0: any free one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$("$root/scripts/build-site.sh" | tail -n1)
exec python3 "$root/scripts/lib/serve-site.py" "$site" "${PORT:-8000}"
