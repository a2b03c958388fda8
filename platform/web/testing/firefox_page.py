"""The page in Debian's Firefox ESR, headless, over WebDriver BiDi: Debian has no
geckodriver, and Firefox speaks BiDi itself. Node.js runs bidi/firefox_bridge.mjs, which
drives the browser through puppeteer-core (from npm, locked in bidi/package-lock.json,
installed into build-npm/bidi/ by scripts/install-deps.sh --site) and takes this driver's
commands one a line. One browser a language for the whole run, started on first use and
stopped when the run ends; each page in a browser context of its own."""

import atexit
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from selenium_page import landed
from page_driver import ROOT, TIMEOUT_S, Element, Key, Page

FIREFOX = os.environ.get("BINOMIAL_FIREFOX", "/usr/bin/firefox-esr")
BRIDGE = Path(__file__).resolve().parent / "bidi" / "firefox_bridge.mjs"
MODULES = ROOT / "build-npm" / "bidi" / "node_modules"


class BrowserError(RuntimeError):
    pass


class Bridge:
    """One Firefox and the Node.js process that drives it."""

    def __init__(self, language: str):
        if not (MODULES / "puppeteer-core").is_dir():
            raise RuntimeError(f"puppeteer-core is not installed in {MODULES} (scripts/install-deps.sh --site)")
        self.downloads = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            ["node", str(BRIDGE), FIREFOX, language, self.downloads.name],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
            env=dict(os.environ, BINOMIAL_NPM_MODULES=str(MODULES)),
        )
        self.next_id = 0
        try:
            self.call("ready")
        except BaseException:
            self.stop()
            raise

    def call(self, command: str, **arguments):
        self.next_id += 1
        request = dict(arguments, id=self.next_id, command=command)
        try:
            self.process.stdin.write(json.dumps(request) + "\n")
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except (BrokenPipeError, OSError) as error:
            raise RuntimeError(f"Firefox's driver has stopped ({error})") from error
        if not line:
            raise RuntimeError(f"Firefox's driver has stopped (exit status {self.process.wait()})")
        answer = json.loads(line)
        if "error" in answer:
            raise BrowserError(f"{command}: {answer['error']}")
        return answer["value"]

    def stop(self) -> None:
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=TIMEOUT_S)
            except subprocess.TimeoutExpired:
                self.process.terminate()
                self.process.wait()
        self.process.stdout.close()
        self.downloads.cleanup()


BRIDGES = {}


def bridge_for(language: str) -> Bridge:
    if language not in BRIDGES:
        BRIDGES[language] = Bridge(language)
    return BRIDGES[language]


@atexit.register
def stop_bridges() -> None:
    while BRIDGES:
        BRIDGES.popitem()[1].stop()


class FirefoxPage(Page):
    engine = "firefox"
    bridge = None
    page = None

    def start(self, language: str, size, scale: float, viewport) -> None:
        self.bridge = bridge_for(language)
        width, height = viewport if viewport is not None else size
        self.page = self.bridge.call("open", width=width, height=height, scale=scale)

    def call(self, command: str, **arguments):
        return self.bridge.call(command, page=self.page, **arguments)

    def load(self, url: str) -> None:
        self.call("goto", url=url)

    def reload(self) -> None:
        self.call("reload")

    def close(self) -> None:
        if self.page is not None:
            self.call("close")
            self.page = None

    def execute(self, code: str, args: list):
        return self.call("evaluate", code=f"(function () {{ {code}\n}}).apply(null, {json.dumps(args)})")

    def press(self, *keys) -> None:
        self.call("keys", keys=[{"key": k} if isinstance(k, Key) else {"text": k} for k in keys])

    def press_with(self, modifier: Key, key: Key) -> None:
        self.call("chord", modifier=modifier, key=key)

    def move_to(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        x, y = self.middle(element, dx, dy)
        self.call("move", x=x, y=y)

    def click(self) -> None:
        self.call("click")

    def context_click(self, element: Element) -> None:
        x, y = self.middle(element)
        self.call("contextClick", x=x, y=y)

    def tap(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        x, y = self.middle(element, dx, dy)
        self.call("tap", x=x, y=y)

    def set_ratio(self, ratio: float) -> None:
        width, height = self.script("return [innerWidth, innerHeight]")
        self.call("viewport", width=width, height=height, scale=ratio)

    def resize(self, width: int, height: int) -> None:
        self.call("viewport", width=width, height=height, scale=self.script("return devicePixelRatio"))

    def expect_downloads(self) -> None:
        pass  # the browser's downloads land in the bridge's folder

    def downloaded(self, name: str):
        # Firefox writes a download beside its name (name.part) and renames it once whole.
        return landed(Path(self.bridge.downloads.name) / name)

    def grant_clipboard(self, origin: str) -> None:
        try:
            self.call("grantClipboard", origin=origin)
        except BrowserError as error:
            why = str(error).splitlines()[0]
            raise unittest.SkipTest(f"Firefox does not let WebDriver BiDi grant the clipboard's permission ({why})")

    def has_accessible_name(self, element: Element, name: str) -> bool:
        return self.call("hasAccessibleName", selector=element.selector, name=name)

    def console_errors(self) -> list:
        return self.call("errors")

    def screenshot(self, path: Path) -> None:
        self.call("screenshot", path=str(path))
