"""The page in headless Chromium through Selenium and Debian's chromedriver: one browser a
page, its window, language and pixel ratio set as it starts, and Chromium's DevTools
protocol for what WebDriver has no command for (the pixel ratio under a page, downloads,
the clipboard's permission)."""

import os
import tempfile
from pathlib import Path

from page_driver import Element, Key, Page
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys as SeleniumKeys

CHROMIUM = os.environ.get("BINOMIAL_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("BINOMIAL_CHROMEDRIVER", "/usr/bin/chromedriver")

# The keys by their DOM names, as Selenium sends them.
SELENIUM_KEYS = {
    "Tab": SeleniumKeys.TAB,
    "Enter": SeleniumKeys.ENTER,
    "Escape": SeleniumKeys.ESCAPE,
    " ": SeleniumKeys.SPACE,
    "Delete": SeleniumKeys.DELETE,
    "ArrowDown": SeleniumKeys.ARROW_DOWN,
    "ArrowRight": SeleniumKeys.ARROW_RIGHT,
    "F10": SeleniumKeys.F10,
    "Shift": SeleniumKeys.SHIFT,
}


def landed(path: Path):
    """The bytes of a download at path once the browser has written it whole, or None."""
    return path.read_bytes() if path.is_file() and path.stat().st_size > 0 else None


def start_chromium(options: Options, environment=None) -> webdriver.Chrome:
    """Chromium through Debian's chromedriver; when the browser does not start, the driver
    is stopped before the error goes on."""
    service = Service(CHROMEDRIVER, env=environment)
    try:
        return webdriver.Chrome(service=service, options=options)
    except BaseException:
        service.stop()
        raise


class SeleniumPage(Page):
    """What Selenium does alike in every engine it drives: scripts, keys, pointer and touch."""

    driver = None

    def load(self, url: str) -> None:
        self.driver.get(url)

    def reload(self) -> None:
        self.driver.refresh()

    def close(self) -> None:
        if self.driver is not None:
            self.driver.quit()
            self.driver = None

    def execute(self, code: str, args: list):
        return self.driver.execute_script(code, *args)

    def web_element(self, element: Element):
        return self.driver.find_element(By.CSS_SELECTOR, element.selector)

    def press(self, *keys) -> None:
        ActionChains(self.driver).send_keys(*[SELENIUM_KEYS[k] if isinstance(k, Key) else k for k in keys]).perform()

    def press_with(self, modifier: Key, key: Key) -> None:
        modifier = SELENIUM_KEYS[modifier]
        ActionChains(self.driver).key_down(modifier).send_keys(SELENIUM_KEYS[key]).key_up(modifier).perform()

    def move_to(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        ActionChains(self.driver).move_to_element_with_offset(self.web_element(element), dx, dy).perform()

    def click(self) -> None:
        ActionChains(self.driver).click().perform()

    def context_click(self, element: Element) -> None:
        ActionChains(self.driver).context_click(self.web_element(element)).perform()

    def tap(self, element: Element, dx: int = 0, dy: int = 0) -> None:
        touch = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        touch.pointer_action.move_to(self.web_element(element), dx, dy).pointer_down().pointer_up()
        touch.perform()

    def has_accessible_name(self, element: Element, name: str) -> bool:
        return self.web_element(element).accessible_name == name

    def screenshot(self, path: Path) -> None:
        self.driver.save_screenshot(str(path))


class ChromiumPage(SeleniumPage):
    engine = "chromium"

    def start(self, language: str, size, scale: float, viewport) -> None:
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
        self.downloads = None
        if viewport is not None:
            try:
                self.set_metrics(viewport[0], viewport[1], scale)
            except BaseException:
                self.close()
                raise

    def set_metrics(self, width: int, height: int, ratio: float) -> None:
        self.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False}
        )

    def close(self) -> None:
        super().close()
        if getattr(self, "downloads", None) is not None:
            self.downloads.cleanup()
            self.downloads = None

    def set_ratio(self, ratio: float) -> None:
        width, height = self.script("return [innerWidth, innerHeight]")
        self.set_metrics(width, height, ratio)

    def resize(self, width: int, height: int) -> None:
        self.driver.set_window_size(width, height)

    def expect_downloads(self) -> None:
        if self.downloads is None:
            self.downloads = tempfile.TemporaryDirectory()
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads.name})

    def downloaded(self, name: str):
        return landed(Path(self.downloads.name) / name)

    def grant_clipboard(self, origin: str) -> None:
        self.driver.execute_cdp_cmd(
            "Browser.grantPermissions", {"origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}
        )

    def console_errors(self) -> list:
        return [e["message"] for e in self.driver.get_log("browser") if e.get("level") == "SEVERE"]
