#!/usr/bin/env python3
"""The site's speed and weight in headless Chromium, as figures of one run (no limits are
checked here): the first painted form from a local server (serving the compressed copies),
the bytes transferred on a first and a second visit, GO's work at N = 16,378 and
N = 5 with p = 0.5 on a 1920 x 1080 bitmap (from the click's event taken to the program
waiting again: table, drawing and the picture put onto the canvas), and the site's bytes.
The times are taken on the site with the page's hooks (scripts/build-site.sh --test-hooks),
the bytes of the site that ships.
Usage: site_bench.py SITE_WITH_HOOKS SHIPPED_SITE [REPEATS]"""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "platform" / "web" / "testing"))

from page_driver import Page, SiteServer, open_page  # noqa: E402

# The caption bar (style.css) and the row of buttons above the chart, in CSS pixels.
CAPTION_HEIGHT = 22
BUTTON_ROW = 25


def first_paint(server: SiteServer, repeats: int):
    shown, painted = [], []
    for _ in range(repeats):
        page = open_page(server.url)
        try:
            times = page.script(
                """const shown = performance.getEntriesByName('binomial-form-shown')[0];
                const paint = performance.getEntriesByName('first-contentful-paint')[0];
                return [shown ? shown.startTime : -1, paint ? paint.startTime : -1];"""
            )
        finally:
            page.close()
        shown.append(times[0])
        painted.append(times[1])
    return statistics.median(shown), statistics.median(painted)


TRANSFERRED = """return [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
    .reduce((sum, e) => sum + e.transferSize, 0);"""


def transferred(server: SiteServer):
    """Bytes over the network on a first visit (nothing kept) and on a second one (the service
    worker's cache), as the browser counts them: headers and compressed bodies."""
    page = open_page(server.url)
    try:
        first = page.script(TRANSFERRED)
        page.wait_until(lambda: page.script("return navigator.serviceWorker.controller !== null"), "the service worker")
        page.reload()
        page.wait_for_program()
        second = page.script(TRANSFERRED)
    finally:
        page.close()
    return first, second


def go_time(page: Page, n: str, repeats: int) -> float:
    page.type_into("N", n)
    times = []
    for _ in range(repeats + 1):
        page.script("arguments[0].click();", page.control("GO"))
        page.wait_for_program()
        if page.dialog() is not None:
            raise RuntimeError(f"GO with N = {n} showed an error: {page.dialog()}")
        times.append(page.script("return BinomialPage.handlingTime();"))
    return statistics.median(times[1:])  # the first GO also makes the bitmap


def main() -> int:
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    timed_site = Path(sys.argv[1])
    site = Path(sys.argv[2])
    repeats = int(sys.argv[3]) if len(sys.argv) == 4 else 9
    server = SiteServer(timed_site)
    try:
        form_shown, first_contentful = first_paint(server, repeats)
        first_visit, second_visit = transferred(server)
        # A viewport whose chart area after GO is 1920 x 1080 bitmap pixels.
        page = open_page(server.url, viewport=(1920, 1080 + CAPTION_HEIGHT + BUTTON_ROW))
        try:
            large = go_time(page, "16378", repeats)
            size = page.script("const c = document.querySelector('canvas.image'); return [c.width, c.height];")
            small = go_time(page, "5", repeats)
        finally:
            page.close()
    finally:
        server.stop()
    files = [f for f in site.rglob("*") if f.is_file() and f.suffix not in (".gz", ".br")]
    served = [f for f in files if f.suffix != ".txt"]
    print(f"first painted form (the form shown / first contentful paint): {form_shown:.0f} ms / {first_contentful:.0f} ms")
    print(f"GO's work at N = 16,378, p = 0.5 on a {size[0]} x {size[1]} bitmap: {large:.1f} ms")
    print(f"GO's work at N = 5, p = 0.5 on the same bitmap: {small:.1f} ms")
    print(f"the page's transfer: {sum(f.stat().st_size for f in served) / 1e6:.2f} MB in {len(served)} files, uncompressed "
          f"(with the fonts' licence and notes: {sum(f.stat().st_size for f in files) / 1e6:.2f} MB)")

    def packed(suffix):
        return sum((f.with_name(f.name + suffix) if f.with_name(f.name + suffix).is_file() else f).stat().st_size for f in served)

    print(f"the same files as a host sends them compressed: Brotli {packed('.br') / 1e6:.2f} MB, gzip {packed('.gz') / 1e6:.2f} MB")
    print(f"transferred from the local server, served compressed: first visit {first_visit / 1e3:.0f} kB, "
          f"second visit {second_visit / 1e3:.0f} kB (the service worker's cache)")
    for f in sorted(served, key=lambda f: -f.stat().st_size):
        print(f"  {f.relative_to(site)}: {f.stat().st_size / 1e3:.0f} kB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
