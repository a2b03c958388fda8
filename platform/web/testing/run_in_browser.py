#!/usr/bin/env python3
"""Runs a GoogleTest program of the web backend in headless Chromium: the program's folder
(where test_page.html and style.css were put beside it) served on 127.0.0.1, the program
loaded by test_page.html, its output printed once GoogleTest has said its last line.
Exits 0 when GoogleTest reports everything passed. Usage: run_in_browser.py PROGRAM.js"""

import contextlib
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from page_driver import SiteServer  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402

import chromium_page  # noqa: E402

# A whole test program, loaded machine included.
TIMEOUT_S = 600


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = Path(sys.argv[1]).resolve()
    # Whatever fails, the browser, its driver and the server stop.
    with contextlib.ExitStack() as running:
        server = SiteServer(program.parent)
        running.callback(server.stop)
        options = Options()
        options.binary_location = chromium_page.CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--window-size=1920,1080"):
            options.add_argument(argument)
        driver = chromium_page.start_chromium(options)
        running.callback(driver.quit)
        return run(driver, f"{server.url}test_page.html?program={program.stem}", program.name)


def run(driver, url: str, name: str) -> int:
    """Prints the program's output as it comes; 0 when GoogleTest says everything passed."""
    driver.get(url)
    printed = 0
    deadline = time.monotonic() + TIMEOUT_S
    lines = []
    while time.monotonic() < deadline:
        lines = driver.execute_script("return testOutput;")
        for line in lines[printed:]:
            print(line, flush=True)
        printed = len(lines)
        if any(line.startswith("[==========]") and " ran." in line for line in lines):
            break
        time.sleep(0.2)
    else:
        print(f"run_in_browser: {name} did not finish within {TIMEOUT_S} s", file=sys.stderr)
        return 1
    time.sleep(0.5)  # the summary's last lines
    for line in driver.execute_script("return testOutput;")[printed:]:
        print(line, flush=True)
    lines = driver.execute_script("return testOutput;")
    passed = any(line.startswith("[  PASSED  ]") for line in lines)
    failed = any(line.startswith("[  FAILED  ]") for line in lines)
    return 0 if passed and not failed else 1

if __name__ == "__main__":
    sys.exit(main())
