"""What Selenium does alike in the engines it drives (Chromium, WebKit): scripts, keys,
pointer and touch, and one browser of a language and pixel ratio for the pages of the whole
run, started on first use and stopped when the run ends. A page that closes leaves nothing
of its origin (service workers, caches) to the next, as a fresh browser would not have it."""

import atexit
from pathlib import Path

from page_driver import Element, Key, Page
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys as SeleniumKeys

# The keys by their DOM names, as Selenium sends them.
SELENIUM_KEYS = {
    "Tab": SeleniumKeys.TAB,
    "Enter": SeleniumKeys.ENTER,
    "Escape": SeleniumKeys.ESCAPE,
    " ": SeleniumKeys.SPACE,
    "Delete": SeleniumKeys.DELETE,
    "ArrowDown": SeleniumKeys.ARROW_DOWN,
    "ArrowLeft": SeleniumKeys.ARROW_LEFT,
    "ArrowRight": SeleniumKeys.ARROW_RIGHT,
    "F10": SeleniumKeys.F10,
    "Shift": SeleniumKeys.SHIFT,
}


def landed(path: Path):
    """The bytes of a download at path once the browser has written it whole, or None."""
    return path.read_bytes() if path.is_file() and path.stat().st_size > 0 else None


# Every browser started, and those of them no page has now, by engine, language and ratio.
BROWSERS = []
IDLE_BROWSERS = {}


@atexit.register
def stop_browsers() -> None:
    IDLE_BROWSERS.clear()
    while BROWSERS:
        BROWSERS.pop().quit()


# What a page keeps for its origin beyond itself: its service workers and their caches.
FORGET_ORIGIN = """if (!/^https?:/.test(location.protocol)) return null;
  const workers = navigator.serviceWorker ? navigator.serviceWorker.getRegistrations() : Promise.resolve([]);
  return Promise.all([
    workers.then((all) => Promise.all(all.map((w) => w.unregister()))),
    self.caches ? caches.keys().then((keys) => Promise.all(keys.map((k) => caches.delete(k)))) : null,
  ]).then(() => null);"""


class SeleniumPage(Page):
    """What Selenium does alike in every engine it drives: scripts, keys, pointer and touch."""

    driver = None
    key = None

    def launch(self, language: str, size, scale: float):
        """A new browser of the engine."""
        raise NotImplementedError

    def place_window(self, size, scale: float, viewport) -> None:
        """The window of size, or with a viewport of exactly viewport, for the next page."""
        raise NotImplementedError

    def reset(self) -> None:
        """Whatever the last page set in the browser beyond its origin, undone."""

    def start(self, language: str, size, scale: float, viewport) -> None:
        self.key = (self.engine, language, scale)
        idle = IDLE_BROWSERS.setdefault(self.key, [])
        if idle:
            self.driver = idle.pop()
        else:
            self.driver = self.launch(language, size, scale)
            BROWSERS.append(self.driver)
        try:
            self.place_window(size, scale, viewport)
        except BaseException:
            self.close()
            raise

    def close(self) -> None:
        if self.driver is None:
            return
        try:
            self.driver.execute_script(FORGET_ORIGIN)
            self.reset()
            self.driver.get("about:blank")
        except BaseException:
            # A browser that does not answer is given to no other page.
            BROWSERS.remove(self.driver)
            self.driver.quit()
            raise
        else:
            IDLE_BROWSERS[self.key].append(self.driver)
        finally:
            self.driver = None

    def load(self, url: str) -> None:
        self.driver.get(url)

    def reload(self) -> None:
        self.driver.refresh()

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
