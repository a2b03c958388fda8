#!/usr/bin/env python3
"""The site's speed and weight in each browser engine the site's tests drive (headless
Chromium, headless Firefox ESR, WebKitGTK's MiniBrowser on the X display of the
environment), one engine after another in one run, through the same page drivers
(platform/web/testing/): figures, no limits checked. Printed as one table, a row a figure
and a column an engine, with the machine's load average as each engine began and ended.

- The first painted form, from a local server serving the compressed copies: when the page
  marked its form shown, and the engine's first contentful paint where it reports one.
- The bytes transferred on a first visit and on a second one (the service worker's cache),
  as the page reads them (Resource Timing's transferSize), where the engine gives them.
- In the page, each action from its event taken to the program waiting again (every event
  it set off summed): GO at N = 16,378 and at N = 5 with p = 0.5 on a 1920 x 1080 bitmap (the
  table, the chart and the picture put onto the canvas); at N = 16,378, "Summary…" (its
  values and window), "Normal approximation" turned on (the curve drawn over the chart),
  Shift+Right extending a selected range (its values, tip and shading); and GO with the
  summary's window open, with the curve on, and with neither again, to set beside the first.
- The same questions' code alone, in the engine's WebAssembly (bench/page_questions_bench.cpp,
  a module only the site with the hooks carries): the summary's values and text, the curve
  drawn over a 1920 x 1080 chart, a range's values and tip, a two-sided cut-off at
  q = 0.05 ("Find k…"'s search and tip); and GO's work on a bitmap in memory beside its
  floor (one fill, the table's exponentials, the bars' pixels), and their ratio.
- The site's bytes, and as a host sends them compressed.

The page is timed on the site with the page's hooks (scripts/build-site.sh --test-hooks);
the first paint and the bytes are of the site that ships. Medians of REPEATS (9).
Usage: site_bench.py SITE_WITH_HOOKS SHIPPED_SITE [REPEATS] [ENGINE...]"""

import os
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "platform" / "web" / "testing"))

from page_driver import ENGINES, Keys, Page, SiteServer, open_page  # noqa: E402

# The caption bar (style.css) and the row of buttons above the chart, in CSS pixels.
CAPTION_HEIGHT = 22
BUTTON_ROW = 25
NAMES = {"chromium": "Chromium", "firefox": "Firefox ESR", "webkit": "WebKitGTK"}


def load_average() -> str:
    return f"{os.getloadavg()[0]:.1f}"


FIRST_PAINT = """const shown = performance.getEntriesByName('binomial-form-shown')[0];
const paint = performance.getEntriesByName('first-contentful-paint')[0];
return [shown ? shown.startTime : null, paint ? paint.startTime : null];"""


def first_paint(server: SiteServer, repeats: int):
    """Medians of the form shown and of the first contentful paint (None where the engine
    reports none), over pages opened one after another in one browser."""
    shown, painted = [], []
    for _ in range(repeats):
        page = open_page(server.url, hooks=False)
        try:
            times = page.wait_until(lambda: page.script(FIRST_PAINT)[0] is not None and page.script(FIRST_PAINT),
                                    "the form's mark")
        finally:
            page.close()
        shown.append(times[0])
        painted.append(times[1])
    paint = None if None in painted else statistics.median(painted)
    return statistics.median(shown), paint


# The bytes of the page's document and of everything it loaded, or null where the engine
# leaves transferSize out.
TRANSFERRED = """const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
if (entries.some((e) => typeof e.transferSize !== 'number')) return null;
return entries.reduce((sum, e) => sum + e.transferSize, 0);"""


def transferred(server: SiteServer):
    """Bytes over the network on a first visit (nothing kept) and on a second one (the service
    worker's cache), as the browser counts them: headers and compressed bodies."""
    page = open_page(server.url, hooks=False)
    try:
        first = page.script(TRANSFERRED)
        page.wait_until(lambda: page.script("return navigator.serviceWorker.controller !== null"), "the service worker")
        page.reload()
        page.wait_until(page.form_shown, "the form on the second visit")
        second = page.script(TRANSFERRED)
    finally:
        page.close()
    return first, second


def timed(page: Page, action) -> float:
    """The program's time over every event the action set off, in milliseconds."""
    handled = page.script("return BinomialPage.handledEvents();")
    action()
    page.wait_for_program()
    return page.script("return BinomialPage.handlingTimeSince(arguments[0]);", handled)


def go_time(page: Page, n: str, repeats: int) -> float:
    if page.value(page.control("N")) != n:
        page.type_into("N", n)
    times = []
    for _ in range(repeats + 1):
        times.append(timed(page, lambda: page.script("arguments[0].click();", page.control("GO"))))
        if page.dialog() is not None:
            raise RuntimeError(f"GO with N = {n} showed an error: {page.dialog()}")
    return statistics.median(times[1:])  # the first GO may also make the bitmap


def choose_from_menu(page: Page, entry: str) -> float:
    """The time of the context menu's entry chosen (the menu opened first, untimed)."""
    page.context_click(page.image())
    page.wait_for_program()
    return timed(page, lambda: page.script(
        "[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === arguments[0]).click()", entry))


SUMMARY_OPEN = "const w = document.querySelector('.form.text-window'); return w !== null && !w.hidden;"


def close_summary(page: Page) -> None:
    page.script("document.querySelector('.text-window textarea').focus()")
    page.press(Keys.ESCAPE)
    page.wait_for_program()
    if page.script(SUMMARY_OPEN):
        raise RuntimeError("Escape did not close the summary's window")


def curve_on(page: Page) -> bool:
    page.context_click(page.image())
    page.wait_for_program()
    checked = page.script("""return [...document.querySelectorAll('.menu > button')]
        .find((b) => b.textContent === 'Normal approximation').getAttribute('aria-checked') === 'true';""")
    page.press(Keys.ESCAPE)
    page.wait_for_program()
    return checked


def range_time(page: Page, repeats: int) -> float:
    """Shift+Right from the tallest bar, each press the range one k longer."""
    image = page.image()
    page.script("arguments[0].focus();", image)
    page.press(Keys.ARROW_RIGHT)
    page.wait_for_program()
    times = [timed(page, lambda: page.press_with(Keys.SHIFT, Keys.ARROW_RIGHT)) for _ in range(repeats)]
    tip = page.script("const t = document.getElementById('tooltip'); return t && !t.hidden ? t.textContent : '';")
    if "…" not in tip:
        raise RuntimeError(f"Shift+Right selected no range (the tip: {tip!r})")
    page.press(Keys.ESCAPE)
    page.wait_for_program()
    return statistics.median(times)


# The benchmark's module (page_questions_bench.js) loaded into the page, and its exports run.
QUESTIONS = """return new Promise((resolve, reject) => {
  const script = document.createElement('script');
  script.src = 'page_questions_bench.js';
  script.onerror = () => reject(new Error('page_questions_bench.js did not load'));
  script.onload = () => PageQuestionsBench().then((m) => {
    const r = arguments[0];
    resolve([m._SummaryMs(r), m._NormalCurveMs(r), m._RangeMs(r), m._CutOffMs(r), m._GoWorkMs(r), m._GoFloorMs(r)]);
  }, reject);
  document.head.appendChild(script);
});"""


def in_page(server: SiteServer, repeats: int) -> dict:
    figures = {}
    # A viewport whose chart area after GO is 1920 x 1080 bitmap pixels.
    page = open_page(server.url, viewport=(1920, 1080 + CAPTION_HEIGHT + BUTTON_ROW))
    try:
        figures["go"] = go_time(page, "16378", repeats)
        figures["size"] = page.script("const c = document.querySelector('canvas.image'); return [c.width, c.height];")
        figures["go5"] = go_time(page, "5", repeats)
        go_time(page, "16378", 1)  # the large chart again, for the questions below
        figures["range"] = range_time(page, repeats)

        summary = []
        for _ in range(repeats):
            summary.append(choose_from_menu(page, "Summary…"))
            close_summary(page)
        figures["summary"] = statistics.median(summary)
        choose_from_menu(page, "Summary…")
        figures["go_summary"] = go_time(page, "16378", repeats)
        close_summary(page)

        curve = []
        for _ in range(repeats):
            curve.append(choose_from_menu(page, "Normal approximation"))
            choose_from_menu(page, "Normal approximation")
        figures["curve"] = statistics.median(curve)
        choose_from_menu(page, "Normal approximation")
        if not curve_on(page):
            raise RuntimeError("the normal curve did not turn on")
        figures["go_curve"] = go_time(page, "16378", repeats)
        choose_from_menu(page, "Normal approximation")
        figures["go_after"] = go_time(page, "16378", repeats)

        figures["code"] = page.script(QUESTIONS, repeats)
    finally:
        page.close()
    return figures


def stop_browsers() -> None:
    """The engine's browsers stopped before the next engine starts."""
    import firefox_page
    import selenium_page

    firefox_page.stop_bridges()
    selenium_page.stop_browsers()


def measure(engine: str, timed_site: Path, site: Path, repeats: int) -> dict:
    os.environ["BINOMIAL_BROWSER"] = engine
    figures = {"load": [load_average()]}
    shipped = SiteServer(site)
    try:
        # The bytes first, in a browser that has loaded nothing of the site.
        figures["first_visit"], figures["second_visit"] = transferred(shipped)
        figures["shown"], figures["fcp"] = first_paint(shipped, repeats)
    finally:
        shipped.stop()
    server = SiteServer(timed_site)
    try:
        figures.update(in_page(server, repeats))
    finally:
        server.stop()
        stop_browsers()
    figures["load"].append(load_average())
    return figures


def ms(value) -> str:
    return "not reported" if value is None else f"{value:.1f} ms" if value < 100 else f"{value:.0f} ms"


def kilobytes(value) -> str:
    return "not reported" if value is None else f"{value / 1e3:.0f} kB"


def main() -> int:
    args = sys.argv[1:]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    timed_site, site = Path(args[0]), Path(args[1])
    repeats = int(args[2]) if len(args) > 2 else 9
    engines = args[3:] or list(ENGINES)
    unknown = [e for e in engines if e not in ENGINES]
    if unknown:
        print(f"not an engine: {', '.join(unknown)} (one of {', '.join(ENGINES)})", file=sys.stderr)
        return 2
    results = {}
    for engine in engines:
        print(f"timing the page in {NAMES[engine]} (load average {load_average()})", file=sys.stderr, flush=True)
        results[engine] = measure(engine, timed_site, site, repeats)

    size = results[engines[0]]["size"]
    code = ("summary's values and text", "normal curve over a 1920 × 1080 chart", "range 8000…8300: values and tip",
            "two-sided cut-off at q = 0.05: tails, search and tip",
            "GO's work at N = 16,378 on a 1920 × 1080 bitmap in memory (cleared, table, chart)",
            "GO's floor: one fill, the 2 (N + 1) exponentials, the bars' pixels")
    rows = [
        ("load average (1 min) as the engine began / ended", lambda f: " / ".join(f["load"])),
        ("the form shown (from a local server, compressed)", lambda f: ms(f["shown"])),
        ("first contentful paint", lambda f: ms(f["fcp"])),
        (f"GO at N = 16,378, p = 0.5 on a {size[0]} × {size[1]} bitmap", lambda f: ms(f["go"])),
        ("GO at N = 5 on the same bitmap", lambda f: ms(f["go5"])),
        ("transferred on a first visit", lambda f: kilobytes(f["first_visit"])),
        ("transferred on a second visit (the service worker's cache)", lambda f: kilobytes(f["second_visit"])),
        ("at N = 16,378: \"Summary…\" (values and window)", lambda f: ms(f["summary"])),
        ("\"Normal approximation\" turned on (the curve drawn)", lambda f: ms(f["curve"])),
        ("Shift+Right: the range one k longer (values, tip, shading)", lambda f: ms(f["range"])),
        ("GO at N = 16,378 with the summary's window open", lambda f: ms(f["go_summary"])),
        ("GO at N = 16,378 with the normal curve on", lambda f: ms(f["go_curve"])),
        ("GO at N = 16,378 with neither again (the first GO row, later)", lambda f: ms(f["go_after"])),
    ] + [(f"the code alone: {what}", lambda f, i=i: ms(f["code"][i])) for i, what in enumerate(code)] + [
        ("the code alone: GO's work over its floor", lambda f: f"{f['code'][4] / f['code'][5]:.2f} ×"),
    ]
    print(f"| figure (medians of {repeats}; a frame is 16.7 ms) | " + " | ".join(NAMES[e] for e in engines) + " |")
    print("|---|" + "---|" * len(engines))
    for title, cell in rows:
        print(f"| {title} | " + " | ".join(cell(results[e]) for e in engines) + " |")

    files = [f for f in site.rglob("*") if f.is_file() and f.suffix not in (".gz", ".br")]
    served = [f for f in files if f.suffix != ".txt"]

    def packed(suffix):
        return sum((f.with_name(f.name + suffix) if f.with_name(f.name + suffix).is_file() else f).stat().st_size for f in served)

    print(f"the site's bytes: {sum(f.stat().st_size for f in served) / 1e6:.2f} MB in {len(served)} files, uncompressed "
          f"(with the fonts' licence and notes: {sum(f.stat().st_size for f in files) / 1e6:.2f} MB); as a host sends them "
          f"compressed: Brotli {packed('.br') / 1e6:.2f} MB, gzip {packed('.gz') / 1e6:.2f} MB")
    for f in sorted(served, key=lambda f: -f.stat().st_size):
        print(f"  {f.relative_to(site)}: {f.stat().st_size / 1e3:.0f} kB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
