"""The web backend's test driver: the built site served on 127.0.0.1 by a server this
driver starts and stops (scripts/lib/serve-site.py), and the page opened in one of three
browser engines, chosen by BINOMIAL_BROWSER: "chromium" (the default; headless, through
Selenium and Debian's chromedriver), "firefox" (Debian's Firefox ESR, headless, through
WebDriver BiDi) or "webkit" (WebKitGTK's MiniBrowser through Debian's WebKitWebDriver, on
the X display of the environment). The tests see one Page whatever the engine: it reads
the program as a user's browser shows it (elements, their places, the focus, the
accessible names the browser computes, the chart's pixels from its canvas) and gives it
keys, pointer and touch input. What an engine cannot do at all (grant the clipboard, change
the pixel ratio under a page) raises unittest.SkipTest with the reason. The modal error box
is an HTML dialog: the driver looks at it and answers it with keys, and never waits on it.
The page is the site with the page's hooks for tests (scripts/build-site.sh --test-hooks).
Whatever fails, nothing it started is left running."""

import base64
import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SERVE = ROOT / "scripts" / "lib" / "serve-site.py"
# Long enough for a loaded machine; a condition is polled, never waited out.
TIMEOUT_S = 30
ENGINES = ("chromium", "firefox", "webkit")


def engine() -> str:
    name = os.environ.get("BINOMIAL_BROWSER", "chromium")
    if name not in ENGINES:
        raise RuntimeError(f"BINOMIAL_BROWSER is {name!r}, not one of {', '.join(ENGINES)}")
    return name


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


class Key(str):
    """A key by its name (as the DOM's KeyboardEvent.key names it), not text to type."""


class Keys:
    TAB = Key("Tab")
    ENTER = Key("Enter")
    ESCAPE = Key("Escape")
    SPACE = Key(" ")
    DELETE = Key("Delete")
    ARROW_DOWN = Key("ArrowDown")
    ARROW_LEFT = Key("ArrowLeft")
    ARROW_RIGHT = Key("ArrowRight")
    F10 = Key("F10")
    SHIFT = Key("Shift")


class Element:
    """An element of the page by its CSS selector; given to script() it arrives as the element."""

    def __init__(self, selector: str):
        self.selector = selector

    def __repr__(self) -> str:
        return f"Element({self.selector!r})"


# Runs a script's body with its arguments, the elements among them looked up in the page;
# what the body returns (a promise awaited) comes back.
WRAPPED_SCRIPT = """const args = Array.prototype.map.call(arguments, (a) =>
  a !== null && typeof a === 'object' && typeof a.__element === 'string' ? document.querySelector(a.__element) : a);
return (function () {{ {code}
}}).apply(null, args);"""


def script_arguments(args) -> list:
    return [{"__element": a.selector} if isinstance(a, Element) else a for a in args]


class Page:
    """One page of the program in the engine's browser. language: the browser's language
    ("de-DE" gives a comma as its decimal separator); size: the window's size in CSS
    pixels, or viewport: the viewport's exact size in CSS pixels, as a phone's or a
    tablet's; scale: the device pixel ratio; hooks: whether the page has the hooks for
    tests, through which the driver waits until the program waits for input (without them,
    only until the form is shown); started: whether to wait for the program at all (False for
    a page expected to fail). Open one with open_page(); each engine's driver fills in the
    primitives below."""

    engine = ""

    def __init__(self, url: str, language: str = "en-US", size=(1920, 1080), scale: float = 1.0, hooks: bool = True,
                 viewport=None, started: bool = True):
        self.start(language, size, scale, viewport)
        try:
            self.load(url)
            if started:
                self.wait_until(self.form_shown, "the form")
            if started and hooks:
                self.wait_for_program()
        except BaseException:
            self.close()
            raise

    # ---- what each engine's driver does ----------------------------------------------
    def start(self, language: str, size, scale: float, viewport) -> None:
        raise NotImplementedError

    def load(self, url: str) -> None:
        raise NotImplementedError

    def reload(self) -> None:
        raise NotImplementedError

    def close(self) -> None:
        raise NotImplementedError

    def execute(self, code: str, args: list):
        """The wrapped script's result (WRAPPED_SCRIPT), its promise awaited."""
        raise NotImplementedError

    def press(self, *keys) -> None:
        """Keys (Key) and text to the focused element, as a user types them, one after another."""
        raise NotImplementedError

    def press_with(self, modifier: Key, key: Key) -> None:
        """key pressed while modifier is held down (Shift+F10)."""
        raise NotImplementedError

    def move_to(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        """The mouse pointer to dx, dy CSS pixels from the element's middle."""
        raise NotImplementedError

    def click(self) -> None:
        """A left click where the mouse pointer is."""
        raise NotImplementedError

    def context_click(self, element: Element) -> None:
        raise NotImplementedError

    def tap(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        """A finger's touch and lift at dx, dy CSS pixels from the element's middle."""
        raise NotImplementedError

    def set_ratio(self, ratio: float) -> None:
        """The device pixel ratio changed under the page, as by the browser's zoom, at the same
        size of the viewport in CSS pixels."""
        raise NotImplementedError

    def resize(self, width: int, height: int) -> None:
        """The browser's window made width x height CSS pixels."""
        raise NotImplementedError

    def expect_downloads(self) -> None:
        """Downloads from here on land without asking, for downloaded() to read."""
        raise NotImplementedError

    def downloaded(self, name: str):
        """The bytes of the page's download under name once it has landed whole, or None."""
        raise NotImplementedError

    def grant_clipboard(self, origin: str) -> None:
        """Lets pages of origin read and write the clipboard without asking."""
        raise NotImplementedError

    def has_accessible_name(self, element: Element, name: str) -> bool:
        """Whether the browser gives element the accessible name name, as a screen reader hears it."""
        raise NotImplementedError

    def console_errors(self) -> list:
        raise NotImplementedError

    def screenshot(self, path: Path) -> None:
        raise NotImplementedError

    # ---- waiting -------------------------------------------------------------------
    def wait_until(self, condition, what: str = "a condition"):
        deadline = time.monotonic() + TIMEOUT_S
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def form_shown(self) -> bool:
        return self.script("return document.querySelector('.form:not([hidden])') !== null")

    def wait_for_program(self) -> None:
        """Until the program has taken every event and waits for the next."""
        self.wait_until(lambda: self.script("return BinomialPage.isWaiting()"), "the program to wait for input")

    def script(self, code: str, *args):
        """What code, the body of a function, returns (its promise awaited); Elements among
        args arrive as the elements."""
        return self.execute(WRAPPED_SCRIPT.format(code=code), script_arguments(args))

    # ---- the form and its controls -------------------------------------------------
    def control(self, name: str) -> Element:
        """The control whose accessible name is name ("GO", "Exit", "N", "p")."""
        return Element(f'.client > .control[aria-label="{name}"]')

    def image(self) -> Element:
        return Element(".client > canvas.image")

    def value(self, element: Element) -> str:
        return self.script("return arguments[0].value", element)

    def rect(self, element) -> tuple:
        """left, top, width and height on the page, in CSS pixels."""
        r = self.script("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", element)
        return tuple(round(v, 3) for v in r)

    def middle(self, element: Element, dx: int = 0, dy: int = 0) -> tuple:
        """The point dx, dy CSS pixels from the element's middle in the viewport, as
        WebDriver's actions take an offset from an element (the middle's integer pixel)."""
        left, top, width, height = self.rect(element)
        return (int(left + width / 2) + dx, int(top + height / 2) + dy)

    def client_rect(self) -> tuple:
        return self.rect(Element(".form > .client"))

    def bounds(self, element) -> tuple:
        """left, top, width and height relative to the form's client area."""
        left, top, width, height = self.rect(element)
        client_left, client_top, _, _ = self.client_rect()
        return (round(left - client_left, 3), round(top - client_top, 3), width, height)

    def focused_name(self) -> str:
        return self.script("const e = document.activeElement; return e ? (e.getAttribute('aria-label') || e.className) : '';")

    def type_into(self, name: str, text: str) -> None:
        """Replaces the text of edit box name as a user does: focus, select all, type."""
        edit = self.control(name)
        self.script("arguments[0].focus(); arguments[0].select();", edit)
        if text:
            self.press(text)
        else:
            self.press(Keys.DELETE)
        try:
            self.wait_until(lambda: self.value(edit) == text, f"the text {text!r} in {name}")
        except TimeoutError as error:
            raise TimeoutError(f"{error} (it holds {self.value(edit)!r})") from None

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


def open_page(url: str, **options) -> Page:
    """A Page (its options) in the engine BINOMIAL_BROWSER names."""
    name = engine()
    if name == "firefox":
        from firefox_page import FirefoxPage

        return FirefoxPage(url, **options)
    if name == "webkit":
        from webkit_page import WebKitPage

        return WebKitPage(url, **options)
    from chromium_page import ChromiumPage

    return ChromiumPage(url, **options)


