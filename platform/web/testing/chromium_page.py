"""The page in headless Chromium through Selenium and Debian's chromedriver: the window,
language and pixel ratio set as the browser starts, and Chromium's DevTools protocol for
what WebDriver has no command for (the pixel ratio under a page, downloads, the clipboard's
permission)."""

import os
import tempfile
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium_page import SeleniumPage, landed

CHROMIUM = os.environ.get("BINOMIAL_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("BINOMIAL_CHROMEDRIVER", "/usr/bin/chromedriver")


def start_chromium(options: Options, environment=None) -> webdriver.Chrome:
    """Chromium through Debian's chromedriver; when the browser does not start, the driver
    is stopped before the error goes on."""
    service = Service(CHROMEDRIVER, env=environment)
    try:
        return webdriver.Chrome(service=service, options=options)
    except BaseException:
        service.stop()
        raise


class ChromiumPage(SeleniumPage):
    engine = "chromium"

    downloads = None

    def launch(self, language: str, size, scale: float):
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
        return start_chromium(options, environment)

    def place_window(self, size, scale: float, viewport) -> None:
        self.driver.set_window_size(*size)
        if viewport is not None:
            self.set_metrics(viewport[0], viewport[1], scale)

    def reset(self) -> None:
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Browser.resetPermissions", {})
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "default"})
        self.driver.get_log("browser")  # what the page logged, read and so dropped

    def set_metrics(self, width: int, height: int, ratio: float) -> None:
        self.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False}
        )

    def close(self) -> None:
        try:
            super().close()
        finally:
            if self.downloads is not None:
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
