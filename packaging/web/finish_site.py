#!/usr/bin/env python3
"""Finishes a built site folder: writes its service worker from the template with the
site's files and a version that is a digest of them all, then puts a gzip and a Brotli copy
beside each file a host sends compressed (FILE.gz, FILE.br), for hosts that serve those.
Usage: finish_site.py SITE SERVICE_WORKER_TEMPLATE"""

import gzip
import hashlib
import json
import subprocess
import sys
from pathlib import Path

# What a host sends compressed: text, the module and the fonts (PNG is compressed already).
COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".svg", ".ttf", ".txt"}
WORKER = "service-worker.js"


def site_files(site: Path) -> list:
    return sorted(
        f.relative_to(site).as_posix()
        for f in site.rglob("*")
        if f.is_file() and f.suffix not in (".gz", ".br") and f.name != WORKER
    )


def write_worker(site: Path, template: Path) -> None:
    files = site_files(site)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    # The site's own address ("./") opens index.html; the fonts' notes are not served to the page.
    cached = ["./"] + [f for f in files if not f.startswith("fonts/") or f.endswith(".ttf")]
    text = template.read_text().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    (site / WORKER).write_text(text)


def compress(site: Path) -> None:
    for name in site_files(site) + [WORKER]:
        path = site / name
        if path.suffix not in COMPRESSED:
            continue
        data = path.read_bytes()
        path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, 9, mtime=0))
        subprocess.run(["brotli", "--best", "--force", "--output=" + str(path) + ".br", str(path)], check=True)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    site, template = Path(sys.argv[1]), Path(sys.argv[2])
    for old in list(site.rglob("*.gz")) + list(site.rglob("*.br")):
        old.unlink()
    write_worker(site, template)
    compress(site)
    return 0


if __name__ == "__main__":
    sys.exit(main())
