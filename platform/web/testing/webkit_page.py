"""The page in WebKitGTK's MiniBrowser, through Selenium and Debian's WebKitWebDriver, on
the X display of the environment (scripts/lib/with-x11.sh gives a private one).
MiniBrowser takes its language and number format from the process's locale (compiled into
build-site/locales/ once, as glibc's localedef does, without touching the system's), its
pixel ratio from GDK_SCALE, which is a whole number."""

import base64
import os
import subprocess
import unittest
from pathlib import Path

from selenium_page import BROWSERS, SeleniumPage
from page_driver import ROOT, Element
from selenium import webdriver
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.options import Options

WEBKIT_DRIVER = os.environ.get("BINOMIAL_WEBKIT_DRIVER", "/usr/bin/WebKitWebDriver")
MINIBROWSER_FOLDERS = ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib")
LOCALES = ROOT / "build-site" / "locales"


def minibrowser() -> str:
    for folder in MINIBROWSER_FOLDERS:
        for version in ("webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"):
            path = Path(folder) / version / "MiniBrowser"
            if path.is_file():
                return str(path)
    raise RuntimeError("WebKitGTK's MiniBrowser is not installed (webkit2gtk-driver)")


def locale_of(language: str) -> str:
    """The glibc locale of language ("de-DE": de_DE.UTF-8), compiled on first use."""
    name = language.replace("-", "_")
    if not (LOCALES / f"{name}.UTF-8" / "LC_NUMERIC").is_file():
        LOCALES.mkdir(parents=True, exist_ok=True)
        subprocess.run(["localedef", "-i", name, "-f", "UTF-8", str(LOCALES / f"{name}.UTF-8")], check=True,
                       capture_output=True)
    return f"{name}.UTF-8"


def start_browser(language: str, scale: int):
    options = Options()
    options.binary_location = minibrowser()
    options.add_argument("--automation")
    # The driver's process, and the browser it starts, take the environment as it is now:
    # the locale and the scale are set only around the start.
    saved = dict(os.environ)
    os.environ.update(LOCPATH=str(LOCALES), LC_ALL=locale_of(language), LANGUAGE=language.replace("-", "_"),
                      GDK_SCALE=str(scale))
    try:
        return webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
    finally:
        os.environ.clear()
        os.environ.update(saved)


class WebKitPage(SeleniumPage):
    engine = "webkit"

    def start(self, language: str, size, scale: float, viewport) -> None:
        if scale != int(scale):
            raise unittest.SkipTest(f"WebKitGTK takes only a whole pixel ratio (GDK_SCALE), not {scale}")
        super().start(language, size, scale, viewport)

    def launch(self, language: str, size, scale: float):
        return start_browser(language, int(scale))

    def place_window(self, size, scale: float, viewport) -> None:
        if viewport is not None:
            self.resize_viewport(*viewport)
        else:
            self.driver.set_window_size(*size)

    def resize_viewport(self, width: int, height: int) -> None:
        """The window sized so that its viewport is width x height: its frame measured once."""
        self.driver.set_window_size(width, height)
        inner = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def move_to(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        # To the place, not to the element: WebKitWebDriver refuses to move onto an element that
        # a modal dialog makes inert, where a user's mouse goes all the same.
        x, y = self.middle(element, dx, dy)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def context_click(self, element: Element) -> None:
        super().context_click(element)
        # After a right click WebKitWebDriver types the session's later shifted characters
        # without Shift ('<' as ','), on every page of that browser: it goes with this page.
        self.right_clicked = True

    def close(self) -> None:
        if self.driver is not None and getattr(self, "right_clicked", False):
            BROWSERS.remove(self.driver)
            try:
                self.driver.quit()
            finally:
                self.driver = None
            return
        super().close()

    def set_ratio(self, ratio: float) -> None:
        raise unittest.SkipTest("WebKitGTK cannot change the pixel ratio under a page (GDK_SCALE is read at its start)")

    def resize(self, width: int, height: int) -> None:
        self.driver.set_window_size(width, height)

    def expect_downloads(self) -> None:
        # WebKitWebDriver lets no download land in a folder: the page's download is taken where
        # it leaves the page, the link it clicks, and its bytes read from the link's blob (the
        # page's policy lets no script fetch a blob: address).
        self.script("""window.testDownloads = {};
            const blobs = new Map();
            const createObjectURL = URL.createObjectURL;
            URL.createObjectURL = function (blob) {
              const address = createObjectURL.call(URL, blob);
              blobs.set(address, blob);
              return address;
            };
            const click = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function () {
              if (this.download && blobs.has(this.href)) window.testDownloads[this.download] = blobs.get(this.href);
              else click.call(this);
            };""")

    def downloaded(self, name: str):
        data = self.script("""const blob = window.testDownloads[arguments[0]];
            if (blob === undefined) return null;
            return blob.arrayBuffer().then((b) => {
              const bytes = new Uint8Array(b);
              let s = '';
              for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
              return btoa(s);
            });""", name)
        return None if data is None else base64.b64decode(data)

    def grant_clipboard(self, origin: str) -> None:
        raise unittest.SkipTest("WebKitWebDriver has no command to grant the clipboard's permission")

    def console_errors(self) -> list:
        # WebKitWebDriver gives no console log: the page's hooks for tests keep its errors.
        errors = self.script("return typeof BinomialPage === 'object' && BinomialPage.loggedErrors || null")
        if errors is None:
            raise unittest.SkipTest("WebKitWebDriver gives no console log, and a page without the hooks for tests keeps none")
        return errors
