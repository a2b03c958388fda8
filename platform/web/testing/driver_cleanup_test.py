#!/usr/bin/env python3
"""The drivers of the browser tests leave nothing running when the browser does not start
or the page does not come up: no site server, no chromedriver, no Chromium, no Node.js
driving Firefox. Each case fails the way a broken machine would (no browser binary, a site
without the program) and then, once the drivers have stopped the browsers they keep for the next pages (as at the end
of a run), looks for any process this one started that is still alive.
Prints "N passed, N failed, N skipped" last and exits 1 when a test failed."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parent))

import chromium_page  # noqa: E402
import page_driver  # noqa: E402
import run_in_browser  # noqa: E402
import selenium_page  # noqa: E402
import firefox_page  # noqa: E402
from chromium_page import ChromiumPage  # noqa: E402
from firefox_page import FirefoxPage  # noqa: E402
from page_driver import SiteServer  # noqa: E402


def living_descendants() -> list:
    """(pid, command) of every live process below this one."""
    parents = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            stat = (entry / "stat").read_text()
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        # pid (comm) state ppid ...: comm may hold spaces and parentheses.
        state, ppid = stat[stat.rindex(")") + 2 :].split()[:2]
        if state != "Z":
            parents[int(entry.name)] = (int(ppid), command)
    below, frontier = [], [os.getpid()]
    while frontier:
        parent = frontier.pop()
        for pid, (ppid, command) in parents.items():
            if ppid == parent:
                below.append((pid, command))
                frontier.append(pid)
    return below


class NothingLeftRunningTest(unittest.TestCase):
    def error_of(self, start) -> BaseException:
        """The error start() raises, kept with its traceback, as a test runner keeps it for its
        report: what the failed start made stays reachable, and nothing is stopped by chance
        when it is collected."""
        try:
            start()
        except Exception as error:  # noqa: BLE001 - any failure to start
            return error
        self.fail("it started")

    def setUp(self):
        self.assertEqual(living_descendants(), [], "processes were running before the test")
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def test_the_program_runner_when_chromium_does_not_start(self):
        program = self.folder / "some_test.js"
        program.write_text("")
        with mock.patch.object(chromium_page, "CHROMIUM", str(self.folder / "no-such-chromium")), \
                mock.patch.object(sys, "argv", ["run_in_browser.py", str(program)]):
            error = self.error_of(run_in_browser.main)
        self.assertEqual(living_descendants(), [], error)

    def test_the_page_driver_when_the_browser_does_not_start(self):
        # The browser's module, the name of its binary there, and its page.
        browsers = {
            "Chromium": (chromium_page, "CHROMIUM", ChromiumPage),
            "Firefox": (firefox_page, "FIREFOX", FirefoxPage),
        }
        for name, (module, binary, page) in browsers.items():
            with self.subTest(browser=name):
                server = SiteServer(self.folder)
                try:
                    with mock.patch.object(module, binary, str(self.folder / "no-such-browser")):
                        error = self.error_of(lambda: page(server.url))
                finally:
                    server.stop()
                    firefox_page.stop_bridges()
                    selenium_page.stop_browsers()
                self.assertEqual(living_descendants(), [], error)

    def test_the_page_driver_when_the_page_does_not_come_up(self):
        # A site without the program: Chromium starts, the form never shows.
        (self.folder / "index.html").write_text("<!doctype html><title>empty</title>")
        server = SiteServer(self.folder)
        try:
            with mock.patch.object(page_driver, "TIMEOUT_S", 2):
                error = self.error_of(lambda: ChromiumPage(server.url))
        finally:
            server.stop()
            selenium_page.stop_browsers()
        self.assertEqual(living_descendants(), [], error)


def main() -> int:
    result = unittest.main(exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    skipped = len(result.skipped)
    print(f"{result.testsRun - failed - skipped} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
