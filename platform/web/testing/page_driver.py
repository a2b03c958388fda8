"""The web backend's test driver: the built site served on 127.0.0.1 by a server this
driver starts and stops (scripts/lib/serve-site.py), and the page opened in headless
Chromium through Selenium and Debian's chromedriver. It reads the program as a user's
browser shows it: elements, their places, the focus, the accessible names the browser
computes, and the chart's pixels from its canvas. The modal error box is an HTML dialog:
the driver looks at it and answers it with keys, and never waits on it. The page is the
site with the page's hooks for tests (scripts/build-site.sh --test-hooks). Whatever fails,
nothing it started is left running."""

import base64
import os
import subprocess
import sys
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = Path(__file__).resolve().parents[3]
SERVE = ROOT / "scripts" / "lib" / "serve-site.py"
CHROMIUM = os.environ.get("BINOMIAL_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("BINOMIAL_CHROMEDRIVER", "/usr/bin/chromedriver")
# Long enough for a loaded machine; a condition is polled, never waited out.
TIMEOUT_S = 30


class SiteServer:
    """The site's folder served under sub_path ("" or "some/path/") on a free port."""

    def __init__(self, site: Path, sub_path: str = "", wrong_type: str = "", slow: str = ""):
        """wrong_type: "END:type", the type a misconfigured host sends for files whose names end so;
        slow: ".suffix", files sent only after a few seconds, as over a slow network."""
        options = ([f"--type={wrong_type}"] if wrong_type else []) + ([f"--slow={slow}"] if slow else [])
        self.process = subprocess.Popen(
            [sys.executable, str(SERVE)] + options + [str(site), "0", sub_path],
            stdout=subprocess.PIPE,
            text=True,
        )
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            self.stop()
            raise RuntimeError(f"the site server did not start (said {self.url!r})")

    def stop(self) -> None:
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


def start_chromium(options: Options, environment=None) -> webdriver.Chrome:
    """Chromium through Debian's chromedriver; when the browser does not start, the driver
    is stopped before the error goes on."""
    service = Service(CHROMEDRIVER, env=environment)
    try:
        return webdriver.Chrome(service=service, options=options)
    except BaseException:
        service.stop()
        raise


class Page:
    """One headless Chromium with the program's page. language: the browser's language
    ("de-DE" gives a comma as its decimal separator); size: the window's outer size in
    CSS pixels, or viewport: the viewport's exact size in CSS pixels, as a phone's or a
    tablet's; scale: the device pixel ratio; hooks: whether the page has the hooks for
    tests, through which the driver waits until the program waits for input (without them,
    only until the form is shown); started: whether to wait for the program at all (False for
    a page expected to fail)."""

    def __init__(self, url: str, language: str = "en-US", size=(1920, 1080), scale: float = 1.0, hooks: bool = True,
                 viewport=None, started: bool = True):
        options = Options()
        options.binary_location = CHROMIUM
        for argument in (
            "--headless=new",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-dev-shm-usage",
            f"--window-size={size[0]},{size[1]}",
            f"--force-device-scale-factor={scale}",
            f"--lang={language}",
        ):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # JavaScript's number format follows LANGUAGE on Linux, not --lang alone.
        environment = dict(os.environ, LANGUAGE=language.replace("-", "_"))
        self.driver = start_chromium(options, environment)
        try:
            if viewport is not None:
                self.driver.execute_cdp_cmd(
                    "Emulation.setDeviceMetricsOverride",
                    {"width": viewport[0], "height": viewport[1], "deviceScaleFactor": scale, "mobile": False},
                )
            self.driver.get(url)
            if started:
                self.wait_until(lambda: self.script("return document.querySelector('.form:not([hidden])') !== null"))
            if started and hooks:
                self.wait_for_program()
        except BaseException:
            self.driver.quit()
            raise

    def close(self) -> None:
        self.driver.quit()

    # ---- waiting -------------------------------------------------------------------
    def wait_until(self, condition, what: str = "a condition"):
        return WebDriverWait(self.driver, TIMEOUT_S, poll_frequency=0.02).until(
            lambda _: condition(), message=f"timed out waiting for {what}"
        )

    def wait_for_program(self) -> None:
        """Until the program has taken every event and waits for the next."""
        self.wait_until(lambda: self.script("return BinomialPage.isWaiting()"), "the program to wait for input")

    def script(self, code: str, *args):
        return self.driver.execute_script(code, *args)

    # ---- the form and its controls -------------------------------------------------
    def control(self, name: str):
        """The control whose accessible name is name ("GO", "Exit", "N", "p")."""
        return self.driver.find_element(By.CSS_SELECTOR, f'.client > .control[aria-label="{name}"]')

    def image(self):
        return self.driver.find_element(By.CSS_SELECTOR, ".client > canvas.image")

    def rect(self, element) -> tuple:
        """left, top, width and height on the page, in CSS pixels."""
        r = self.script("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", element)
        return tuple(round(v, 3) for v in r)

    def client_rect(self) -> tuple:
        return self.rect(self.driver.find_element(By.CSS_SELECTOR, ".form > .client"))

    def bounds(self, element) -> tuple:
        """left, top, width and height relative to the form's client area."""
        left, top, width, height = self.rect(element)
        client_left, client_top, _, _ = self.client_rect()
        return (round(left - client_left, 3), round(top - client_top, 3), width, height)

    def focused_name(self) -> str:
        return self.script("const e = document.activeElement; return e ? (e.getAttribute('aria-label') || e.className) : '';")

    def press(self, *keys) -> None:
        """Keys to the focused element, as a user types them."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, name: str, text: str) -> None:
        """Replaces the text of edit box name as a user does: focus, select all, type."""
        edit = self.control(name)
        self.script("arguments[0].focus(); arguments[0].select();", edit)
        if text:
            self.press(text)
        else:
            self.press(Keys.DELETE)
        self.wait_until(lambda: edit.get_property("value") == text, f"the text {text!r} in {name}")

    def press_go_by_keyboard(self) -> None:
        """Focuses GO and presses Space, then waits until the program waits again."""
        self.script("arguments[0].focus();", self.control("GO"))
        self.press(Keys.SPACE)
        self.wait_for_program()

    # ---- the error box -------------------------------------------------------------
    def dialog(self):
        """(caption, message, focused element's class) of the open error box, or None."""
        return self.script(
            """const d = document.querySelector('dialog.error-box');
            if (d === null || !d.open) return null;
            return [d.querySelector('.caption').textContent, d.querySelector('.message').textContent,
                    document.activeElement.className];"""
        )

    def answer_dialog(self, key) -> None:
        self.press(key)
        self.wait_until(lambda: self.dialog() is None, "the error box to close")
        self.wait_for_program()

    # ---- the chart -----------------------------------------------------------------
    def canvas_pixels(self):
        """(width, height, RGB bytes row by row) of the chart's canvas."""
        width, height, data = self.script(
            """const c = arguments[0];
            if (c.width === 0 || c.height === 0) return [c.width, c.height, ''];
            const x = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < x.length; i += 0x8000) s += String.fromCharCode.apply(null, x.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];""",
            self.image(),
        )
        rgba = base64.b64decode(data)
        rgb = bytearray(len(rgba) // 4 * 3)
        for channel in range(3):
            rgb[channel::3] = rgba[channel::4]
        return width, height, bytes(rgb)

    def console_errors(self) -> list:
        return [e["message"] for e in self.driver.get_log("browser") if e.get("level") == "SEVERE"]

    def screenshot(self, path: Path) -> None:
        self.driver.save_screenshot(str(path))
