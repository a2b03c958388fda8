#!/usr/bin/env python3
"""The program as a page in a browser (headless Chromium, headless Firefox ESR or WebKitGTK's
MiniBrowser, as BINOMIAL_BROWSER names it, page_driver.py): the form and its controls at their designed
places with the focus on GO and their accessible names, GO by the keyboard filling the
viewport with a chart equal pixel for pixel, above the labels, to the one drawn on this
machine by chart_reference_image, the values by pointer and keyboard and the chart saved as
a PNG download, every bad input's error box and the program going on after it, a language
whose decimal separator is a comma, Exit, and the site served from a sub-path.

Environment: BINOMIAL_SITE, the built site's folder with the page's hooks for tests
(scripts/build-site.sh --test-hooks); BINOMIAL_SHIPPED_SITE, the site that ships, without them;
BINOMIAL_CHART_REFERENCE, the program chart_reference_image of a Linux build;
BINOMIAL_SCREENSHOT, where to save a picture of the page after GO (optional); BINOMIAL_BROWSER,
the engine ("chromium", the default, "firefox" or "webkit", which needs an X display).
What an engine cannot do at all counts as skipped, its reason printed. Names of tests on the
command line ("GoTest") run those alone.
Prints "N passed, N failed, N skipped" last and exits 1 when a test failed."""

import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "platform" / "web" / "testing"))

from page_driver import Element, Keys, Page, SiteServer, engine, open_page  # noqa: E402

SITE = Path(os.environ.get("BINOMIAL_SITE", ""))
SHIPPED_SITE = Path(os.environ.get("BINOMIAL_SHIPPED_SITE", ""))
REFERENCE = os.environ.get("BINOMIAL_CHART_REFERENCE", "")

# The design at 96 dpi: the form's outer corner, its client area, and the controls'
# bounds in it (left, top, width, height); the labels are as wide as their captions.
FRAME = (192, 107)
CLIENT = (416, 263)
DESIGNED = {
    "GO": (96, 128, 75, 25),
    "Exit": (240, 128, 75, 25),
    "N": (64, 16, 57, 27),
    "p": (216, 16, 65, 27),
    "Bar chart of the binomial distribution": (96, 160, 105, 105),
}
# The window's caption bar on the page, in CSS pixels (style.css), and its border.
CAPTION_HEIGHT = 22
BORDER = 1


def reference_rows(width: int, height: int, n: str, p: str):
    """(rows, RGB bytes) of the chart chart_reference_image draws above its labels."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "expected.ppm"
        done = subprocess.run([REFERENCE, str(width), str(height), n, p, str(out)], capture_output=True, text=True, check=True)
        rows = int(done.stdout.strip())
        data = out.read_bytes()
    header_end = 0
    for _ in range(3):
        header_end = data.index(b"\n", header_end) + 1
    return rows, data[header_end:]


def differing_pixels(a: bytes, b: bytes) -> int:
    # Equal pictures, the common case, are told at once; the count is only for a failure's message.
    if a == b:
        return 0
    return sum(1 for i in range(0, min(len(a), len(b)), 3) if a[i : i + 3] != b[i : i + 3]) + abs(len(a) - len(b)) // 3


class SiteTestCase(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").is_file():
            raise RuntimeError(f"BINOMIAL_SITE does not name a built site ({SITE})")
        cls.server = SiteServer(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def open_page(self, **options) -> Page:
        page = open_page(self.server.url, **options)
        self.addCleanup(page.close)
        return page

    def assert_chart_equals_reference(self, page: Page, n: str, p: str):
        width, height, pixels = page.canvas_pixels()
        rows, expected = reference_rows(width, height, n, p)
        self.assertGreater(rows, 0)
        shown = pixels[: rows * width * 3]
        self.assertEqual(differing_pixels(shown, expected), 0, f"chart of N = {n}, p = {p} on {width} x {height}")

    # The values of k = 2 in the default chart, B(5, 0.5).
    TIP_K2 = "k = 2\nP(X = 2) = 0.3125\nP(X ≤ 2) = 0.5\nP(X ≥ 2) = 0.8125"

    def k2_offset(self, page: Page) -> int:
        """How far right of the chart's middle, in CSS pixels, k = 2's slot has its middle in
        the default chart: the third of six slots along the axis, from 5 % to 95 % of the width."""
        _, _, width, _ = page.rect(page.image())
        return round(width * (0.05 + 0.9 * 2.5 / 6)) - width // 2

    def tool_tip(self, page: Page) -> str:
        return page.script("const t = document.getElementById('tooltip'); return t && !t.hidden ? t.textContent : '';")

    def assert_chart_white(self, page: Page):
        _, _, pixels = page.canvas_pixels()
        self.assertTrue(pixels and pixels == b"\xff" * len(pixels), "the chart area is not all white")


class FormTest(SiteTestCase):
    def test_the_form_as_designed_with_the_focus_on_go(self):
        page = self.open_page()
        self.assertEqual(page.script("return document.querySelector('.form .title').textContent"), "Form1")
        left, top, width, height = page.client_rect()
        self.assertEqual((left, top), (FRAME[0] + BORDER, FRAME[1] + BORDER + CAPTION_HEIGHT))
        self.assertEqual((width, height), CLIENT)
        self.assertEqual(page.script("return getComputedStyle(document.querySelector('.client')).backgroundColor"),
                         "rgb(240, 240, 240)")
        for name, bounds in DESIGNED.items():
            element = page.image() if name.startswith("Bar chart") else page.control(name)
            with self.subTest(control=name):
                self.assertEqual(page.bounds(element), bounds)
                # What a screen reader is told, as the browser computes it.
                self.assertTrue(page.has_accessible_name(element, name), name)
        self.assertEqual(page.value(page.control("N")), "5")
        self.assertEqual(page.value(page.control("p")), "0.5")
        # The labels sit at their designed corners, as tall as a line of the window's font.
        labels = page.script("return [...document.querySelectorAll('.client > .label')].map(l => l.textContent)")
        self.assertEqual(labels, ["N = ", "p = "])
        self.assertEqual(page.focused_name(), "GO")
        # Tab goes through the controls in their tab order, and back to GO.
        visited = []
        for _ in range(4):
            page.press(Keys.TAB)
            visited.append(page.focused_name())
        self.assertEqual(visited, ["Exit", "N", "p", "GO"])
        self.assertEqual(page.console_errors(), [])

    def test_enter_presses_the_focused_button(self):
        page = self.open_page()
        page.type_into("p", "0")
        page.script("arguments[0].focus();", page.control("GO"))
        page.press(Keys.ENTER)
        page.wait_for_program()
        self.assertEqual(page.dialog()[1], "Invalid values for a and b.")


class TouchTest(SiteTestCase):
    def test_a_tap_on_go_draws_on_a_small_screen(self):
        page = self.open_page(size=(800, 600))
        page.tap(page.control("GO"))
        page.wait_for_program()
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "5", "0.5")

    def test_a_touch_on_the_chart_shows_its_values_until_a_touch_elsewhere(self):
        page = self.open_page()
        page.press(Keys.SPACE)
        page.wait_for_program()

        def tap(element, dx=0, dy=0):
            page.tap(element, dx, dy)
            page.wait_for_program()

        tap(page.image(), self.k2_offset(page), 0)
        # Lifted, the finger has left the chart; the values stay.
        self.assertEqual(self.tool_tip(page), self.TIP_K2)
        tap(page.control("N"))
        self.assertEqual(self.tool_tip(page), "")
        self.assertEqual(page.console_errors(), [])


class ChartRangeTest(SiteTestCase):
    """Find k… through its dialog, and ranges dragged on the chart. The drags are pointer
    events the page makes itself (a mouse's, a finger's): not every engine's WebDriver can
    touch, and the page's handlers read nothing else of them."""

    # The middle of slot k of the default chart (six slots from 5 % to 95 % of the width),
    # a little above the axis (at 90 % of the height), in the viewport's CSS pixels.
    SLOT = ("const r = arguments[0].getBoundingClientRect(); const k = arguments[1];"
            "const at = [r.left + r.width * (0.05 + 0.9 * (k + 0.5) / 6), r.top + r.height * 0.85];")

    def pointer(self, page: Page, kind: str, pointer_type: str, k: int):
        page.script(self.SLOT + "arguments[0].dispatchEvent(new PointerEvent(arguments[2], {bubbles: true,"
                    " cancelable: true, pointerId: 7, isPrimary: true, pointerType: arguments[3], button: 0,"
                    " buttons: arguments[2] === 'pointerup' ? 0 : 1, clientX: at[0], clientY: at[1]}));",
                    page.image(), k, kind, pointer_type)

    def chart_name(self, page: Page) -> str:
        return page.script("return arguments[0].getAttribute('aria-label')", page.image())

    def test_find_k_asks_in_a_modal_dialog_and_selects_the_answer(self):
        page = self.open_page()
        page.press_go_by_keyboard()
        page.context_click(page.image())
        page.wait_for_program()
        # The mouse off the chart, where its own values would take the tip.
        page.move_to(page.control("GO"))
        page.script("[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === 'Find k…').click()")
        page.wait_for_program()
        caption, note, focused, modal = page.script(
            "const d = document.querySelector('dialog.choice-dialog');"
            "return [document.getElementById(d.getAttribute('aria-labelledby')).textContent,"
            " document.getElementById(d.getAttribute('aria-describedby')).textContent,"
            " document.activeElement.type, d.matches(':modal')];")
        self.assertEqual((caption, focused, modal), ("Find k", "text", True))
        self.assertTrue(note.startswith("P(X ≤ k) and P(X ≥ k) include k"), note)
        # The box is named by its label, the choices by their group's legend.
        self.assertEqual(page.script("const d = document.querySelector('dialog.choice-dialog');"
                                     "const input = d.querySelector('input[type=text]');"
                                     "return [[...input.labels].map((l) => l.textContent),"
                                     " d.querySelector('fieldset > legend').textContent,"
                                     " [...d.querySelectorAll('input[type=radio]')].map((r) => r.labels[0].textContent)]"),
                         [["q = "], "Find", [" Lower quantile", " Upper quantile", " Rejection region: lower tail",
                                             " Rejection region: upper tail", " Rejection region: two-sided"]])
        # Tab from the last control goes round to the first, inside the dialog.
        page.script("document.querySelector('dialog.choice-dialog .cancel').focus()")
        page.press(Keys.TAB)
        self.assertEqual(page.script("return document.activeElement.type"), "text")
        # Typed over the text, which opened selected; the third choice by the arrow keys; Enter.
        page.script("document.activeElement.select()")
        page.press("0.2", Keys.TAB, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        page.wait_for_program()
        self.assertIsNone(page.script("return document.querySelector('dialog.choice-dialog')"))
        self.assertEqual(self.tool_tip(page), "rejection region: k = 0…1\nP(X ≤ 1) = 0.1875 ≤ 0.2")
        self.assertEqual(self.chart_name(page), "rejection region: k = 0…1, P(X ≤ 1) = 0.1875 ≤ 0.2")

        # Opened again, with what was left in it; Escape changes nothing.
        page.context_click(page.image())
        page.wait_for_program()
        page.script("[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === 'Find k…').click()")
        page.wait_for_program()
        self.assertEqual(page.script("return [document.activeElement.value,"
                                     " [...document.querySelectorAll('dialog.choice-dialog input[type=radio]')]"
                                     ".findIndex((r) => r.checked)]"), ["0.2", 2])
        page.press(Keys.ESCAPE)
        page.wait_for_program()
        self.assertIsNone(page.script("return document.querySelector('dialog.choice-dialog')"))
        self.assertEqual(self.chart_name(page), "rejection region: k = 0…1, P(X ≤ 1) = 0.1875 ≤ 0.2")
        self.assertEqual(page.console_errors(), [])

    def test_a_mouse_drag_selects_a_range_and_a_click_does_not(self):
        page = self.open_page()
        page.press_go_by_keyboard()
        name = self.chart_name(page)
        for kind in ("pointerdown", "pointerup"):
            self.pointer(page, kind, "mouse", 2)
        page.wait_for_program()
        self.assertEqual(self.chart_name(page), name)
        for kind, k in (("pointerdown", 4), ("pointermove", 3), ("pointermove", 2), ("pointerup", 2)):
            self.pointer(page, kind, "mouse", k)
        page.wait_for_program()
        self.assertTrue(self.chart_name(page).startswith("k = 2…4, P(2 ≤ X ≤ 4) = 0.78125"), self.chart_name(page))
        self.assertEqual(page.console_errors(), [])

    def test_a_finger_held_still_then_slid_selects_and_a_tap_shows_values(self):
        page = self.open_page()
        page.press_go_by_keyboard()
        name = self.chart_name(page)
        # A tap: the values of its place, nothing selected.
        self.pointer(page, "pointerdown", "touch", 2)
        self.pointer(page, "pointerup", "touch", 2)
        page.wait_for_program()
        self.assertEqual(self.tool_tip(page), self.TIP_K2)
        self.assertEqual(self.chart_name(page), name)
        # Slid at once: the values follow the finger, nothing selected.
        self.pointer(page, "pointerdown", "touch", 4)
        self.pointer(page, "pointermove", "touch", 2)
        time.sleep(0.8)
        self.pointer(page, "pointerup", "touch", 2)
        page.wait_for_program()
        self.assertEqual(self.chart_name(page), name)
        # Held still past the moment, then slid: the range.
        self.pointer(page, "pointerdown", "touch", 4)
        time.sleep(0.8)
        self.pointer(page, "pointermove", "touch", 3)
        self.pointer(page, "pointermove", "touch", 2)
        self.pointer(page, "pointerup", "touch", 2)
        page.wait_for_program()
        self.assertTrue(self.chart_name(page).startswith("k = 2…4, P(2 ≤ X ≤ 4) = 0.78125"), self.chart_name(page))
        self.assertEqual(page.console_errors(), [])

    # The selected bars' fill on the canvas (RGB).
    HIGHLIGHT = b"\x00\x78\xd7"

    def highlighted_in_slot(self, page: Page, k: int) -> int:
        """How many pixels of slot k's middle column of the default chart are highlighted."""
        width, height, pixels = page.canvas_pixels()
        x = int(width * (0.05 + 0.9 * (k + 0.5) / 6))
        return sum(1 for y in range(height) if pixels[(y * width + x) * 3 : (y * width + x) * 3 + 3] == self.HIGHLIGHT)

    def test_the_canvas_follows_the_selection_and_shows_gos_chart_again_once_it_is_cleared(self):
        page = self.open_page()
        page.press_go_by_keyboard()
        page.script("arguments[0].focus()", page.image())
        # The tallest bar (k = 2), then the range to k = 4, then back to k = 3.
        page.press(Keys.ARROW_RIGHT)
        page.press_with(Keys.SHIFT, Keys.ARROW_RIGHT)
        page.press_with(Keys.SHIFT, Keys.ARROW_RIGHT)
        page.wait_for_program()
        self.assertTrue(self.chart_name(page).startswith("k = 2…4,"), self.chart_name(page))
        self.assertEqual([self.highlighted_in_slot(page, k) > 0 for k in range(6)], [False, False, True, True, True, False])
        page.press_with(Keys.SHIFT, Keys.ARROW_LEFT)
        page.wait_for_program()
        self.assertTrue(self.chart_name(page).startswith("k = 2…3,"), self.chart_name(page))
        self.assertEqual([self.highlighted_in_slot(page, k) > 0 for k in range(6)], [False, False, True, True, False, False])
        # Escape: GO's chart as it was drawn, every pixel.
        page.press(Keys.ESCAPE)
        page.wait_for_program()
        self.assert_chart_equals_reference(page, "5", "0.5")
        self.assertEqual(page.console_errors(), [])


class GoTest(SiteTestCase):
    def test_go_fills_the_viewport_and_draws_the_reference_chart(self):
        page = self.open_page()
        page.press(Keys.SPACE)  # GO has the focus at start
        page.wait_for_program()
        self.assertIsNone(page.dialog())
        viewport = page.script("return [document.documentElement.clientWidth, document.documentElement.clientHeight]")
        left, top, width, height = page.client_rect()
        self.assertEqual((left, top + height, width), (0, viewport[1], viewport[0]))
        self.assertEqual(top, CAPTION_HEIGHT)
        # The row of controls along the top; the chart below the buttons, over the rest.
        self.assertEqual(page.bounds(page.control("Exit"))[:2], (width - 75, 0))
        self.assertEqual(page.bounds(page.control("GO"))[1], 0)
        self.assertEqual(page.bounds(page.image()), (0, 25, width, height - 25))
        canvas_size = page.script("const c = arguments[0]; return [c.width, c.height];", page.image())
        self.assertEqual(canvas_size, [width, height - 25])
        self.assert_chart_equals_reference(page, "5", "0.5")
        if os.environ.get("BINOMIAL_SCREENSHOT"):
            page.screenshot(Path(os.environ["BINOMIAL_SCREENSHOT"]))

        # The largest N whose coefficient fits, typed and sent by the keyboard.
        page.type_into("N", "16378")
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "16378", "0.5")

        # A smaller window afterwards: the chart stays as drawn, its bitmap unchanged.
        before = page.canvas_pixels()
        page.resize(900, 700)
        page.wait_until(lambda: page.client_rect()[2] < width, "the form to follow the viewport")
        self.assertEqual(page.canvas_pixels(), before)
        self.assertEqual(page.console_errors(), [])

    def test_one_bitmap_pixel_per_device_pixel(self):
        for ratio in (1.5, 2):
            with self.subTest(ratio=ratio):
                page = self.open_page(size=(1280, 800), scale=ratio)
                page.press(Keys.SPACE)
                page.wait_for_program()
                _, _, css_width, css_height = page.rect(page.image())
                canvas_size = page.script("const c = arguments[0]; return [c.width, c.height];", page.image())
                self.assertEqual(canvas_size, [round(css_width * ratio), round(css_height * ratio)])
                self.assert_chart_equals_reference(page, "5", "0.5")


class ResolutionTest(SiteTestCase):
    def assert_same_layout(self, changed: Page, started: Page):
        """The controls where a page started at the new ratio has them, to a device pixel: a
        label sized to its caption before the change is rescaled, not measured again."""
        pairs = [(changed.control(name), started.control(name), name) for name in ("N", "p", "GO", "Exit")]
        for a, b, name in pairs + [(changed.image(), started.image(), "chart")]:
            for got, expected in zip(changed.rect(a), started.rect(b)):
                self.assertAlmostEqual(got, expected, delta=0.5, msg=name)

    def test_a_new_device_pixel_ratio_lays_the_form_out_as_a_page_started_at_it(self):
        changed = self.open_page()
        changed.set_ratio(2)
        changed.press_go_by_keyboard()
        started = self.open_page(scale=2.0)
        started.press_go_by_keyboard()
        self.assert_same_layout(changed, started)
        self.assert_chart_equals_reference(changed, "5", "0.5")

        # Back at 1, the bitmap keeps the pixels it was made with, two to a CSS pixel, and the
        # values under the pointer are still those of the bar drawn there.
        changed.set_ratio(1)
        image = changed.image()
        _, _, width, _ = changed.rect(image)
        self.assertEqual(changed.script("return arguments[0].width", image), 2 * width)
        changed.move_to(image, self.k2_offset(changed), 0)
        changed.wait_for_program()
        self.assertEqual(self.tool_tip(changed), self.TIP_K2)
        self.assert_same_layout(changed, started)
        self.assertEqual(changed.console_errors(), [])


class SmallViewportTest(SiteTestCase):
    # A phone at two pixel ratios and a tablet: CSS width, height and the device pixel ratio.
    VIEWPORTS = [(390, 844, 1), (390, 844, 3), (768, 1024, 2)]

    def test_the_form_fits_the_viewport_and_go_draws_the_reference_chart(self):
        for width, height, ratio in self.VIEWPORTS:
            with self.subTest(viewport=f"{width} x {height} at {ratio}"):
                page = self.open_page(viewport=(width, height), scale=ratio)
                view = page.script("const d = document.documentElement; return [d.clientWidth, d.clientHeight, scrollX, scrollY]")
                self.assertEqual(view[2:], [0, 0])
                # The design's place where the form fits whole, the left or top edge where not.
                left, top, frame_width, frame_height = page.rect(Element(".form"))
                # The design's place is in device pixels, as on a screen of that resolution (an
                # engine lays out in fractions of a CSS pixel of its own, WebKit in 64ths).
                fits = (FRAME[0] / ratio + frame_width <= view[0], FRAME[1] / ratio + frame_height <= view[1])
                self.assertEqual(round(left * ratio), FRAME[0] if fits[0] else 0)
                self.assertEqual(round(top * ratio), FRAME[1] if fits[1] else 0)
                for name in ("N", "p", "GO", "Exit", "chart"):
                    x, y, w, h = page.rect(page.image() if name == "chart" else page.control(name))
                    self.assertTrue(0 <= x and x + w <= view[0] and 0 <= y and y + h <= view[1], f"{name} at {x, y, w, h}")
                page.press(Keys.SPACE)  # GO has the focus
                page.wait_for_program()
                self.assertIsNone(page.dialog())
                self.assert_chart_equals_reference(page, "5", "0.5")
                self.assertEqual(page.console_errors(), [])


class BadInputTest(SiteTestCase):
    # N, p, the message; the error box's caption is the program's name.
    CASES = [
        ("5", "abc", "'abc' は浮動小数点数ではありません."),
        ("2.5", "0.5", "'2.5' は整数ではありません."),
        ("", "0.5", "'' は整数ではありません."),
        ("7 ", "0.5", "'7 ' は整数ではありません."),
        ("-2", "0.5", "範囲チェックエラー."),
        ("5", "0", "Invalid values for a and b."),
        ("5", "1", "Invalid values for a and b."),
        ("4", "-0.1", "Invalid value for a."),
        ("4", "1.5", "Invalid value for a."),
        ("16379", "0.5", "浮動小数点数のオーバーフロー."),
        ("5", "0,25", "'0,25' は浮動小数点数ではありません."),
        ("x", "y", "'y' は浮動小数点数ではありません."),
    ]

    def test_every_bad_input_gives_its_error_box_and_the_program_goes_on(self):
        page = self.open_page()
        page.press_go_by_keyboard()  # a chart first: a bad input must leave the area white
        for index, (n, p, message) in enumerate(self.CASES):
            with self.subTest(N=n, p=p):
                page.type_into("N", n)
                page.type_into("p", p)
                page.press_go_by_keyboard()
                self.assertEqual(page.dialog(), ["binomial", message, "ok"])
                self.assert_chart_white(page)
                # Nothing else on the page takes input while the box is up: neither a
                # click on GO nor Tab, which keeps the focus on OK.
                page.move_to(page.control("GO"))
                page.click()
                page.press(Keys.TAB)
                page.wait_for_program()
                self.assertEqual(page.script("return document.querySelectorAll('dialog').length"), 1)
                self.assertEqual(page.dialog(), ["binomial", message, "ok"])
                # Enter and Escape both close it; the focus goes back to GO.
                page.answer_dialog(Keys.ENTER if index % 2 == 0 else Keys.ESCAPE)
                self.assertEqual(page.focused_name(), "GO")
        # And the next GO draws.
        page.type_into("N", "5")
        page.type_into("p", "0.5")
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "5", "0.5")


class ChartExtrasTest(SiteTestCase):
    def test_values_by_pointer_and_keyboard_and_the_chart_saved_as_png(self):
        page = self.open_page()
        page.press(Keys.SPACE)
        page.wait_for_program()
        image = page.image()
        page.move_to(image, self.k2_offset(page), 0)
        page.wait_for_program()
        self.assertEqual(self.tool_tip(page), self.TIP_K2)
        # A click leaves the focus on GO.
        page.click()
        page.wait_for_program()
        self.assertEqual(page.focused_name(), "GO")

        # With a chart, Tab from p reaches it; the first arrow selects the tallest bar (the
        # first of the two, k = 2), and the name says its values.
        page.type_into("p", "0.5")
        page.press(Keys.TAB)
        self.assertEqual(page.script("return document.activeElement === arguments[0]", image), True)
        page.press(Keys.ARROW_RIGHT)
        page.wait_for_program()
        self.assertEqual(self.tool_tip(page), self.TIP_K2)
        self.assertTrue(page.has_accessible_name(image, "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125"))

        # Shift+F10 opens the context menu; its last entry saves the chart as a download.
        page.expect_downloads()
        page.press_with(Keys.SHIFT, Keys.F10)
        page.wait_for_program()
        entries = page.script("return [...document.querySelectorAll('.menu > button')].map(b => [b.textContent, !b.disabled])")
        self.assertEqual(entries, [["Copy", True], ["Copy values", True], ["Copy link", True], ["Save as PNG…", True],
                                   ["Summary…", True], ["Find k…", True], ["Normal approximation", True]])
        page.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        page.wait_for_program()
        png = page.wait_until(lambda: page.downloaded("binomial-N5-p0.5.png"), "the download")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        canvas_size = page.script("const c = arguments[0]; return [c.width, c.height];", image)
        self.assertEqual([int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")], canvas_size)
        self.assertEqual(page.console_errors(), [])

    # The clipboard read back as the page reads it: the PNG it holds decoded, its size and
    # how many of its pixel bytes differ from the chart's, or what went wrong.
    READ_CLIPBOARD_IMAGE = """
        return (async () => {
          const items = await navigator.clipboard.read();
          const item = items.find((i) => i.types.includes('image/png'));
          if (!item) return ['no image', items.map((i) => i.types)];
          const picture = await createImageBitmap(await item.getType('image/png'));
          const canvas = new OffscreenCanvas(picture.width, picture.height);
          const context = canvas.getContext('2d');
          context.drawImage(picture, 0, 0);
          const copied = context.getImageData(0, 0, picture.width, picture.height).data;
          const chart = document.querySelector('canvas.image');
          const drawn = chart.getContext('2d').getImageData(0, 0, chart.width, chart.height).data;
          let differing = Math.abs(copied.length - drawn.length);
          for (let i = 0; i < Math.min(copied.length, drawn.length); i++) if (copied[i] !== drawn[i]) differing++;
          return [picture.width, picture.height, differing];
        })().catch((e) => ['error', String(e)]);"""

    def test_copy_puts_the_chart_on_the_clipboard_as_a_png(self):
        page = self.open_page()
        page.grant_clipboard("/".join(self.server.url.split("/", 3)[:3]))
        page.type_into("N", "16378")
        page.press_go_by_keyboard()
        image = page.image()
        page.context_click(image)
        page.wait_for_program()
        self.assertEqual(page.script("return document.activeElement.textContent"), "Copy")
        page.press(Keys.ENTER)
        page.wait_for_program()
        size = page.script("const c = arguments[0]; return [c.width, c.height];", image)
        # The picture goes onto the clipboard once the browser has encoded it.
        read = []
        page.wait_until(lambda: read.append(page.script(self.READ_CLIPBOARD_IMAGE)) or read[-1][0] != "no image",
                        "an image on the clipboard")
        self.assertEqual(read[-1], [size[0], size[1], 0])
        self.assertEqual(page.console_errors(), [])


class SummaryWindowTest(SiteTestCase):
    # The window's frame, its text area's value, whether that is read-only and has the
    # focus, its name, and whether every line shows whole.
    READ_WINDOW = """
        const w = document.querySelector('.form.text-window');
        if (w === null || w.hidden) return null;
        const t = w.querySelector('textarea');
        return [w.getAttribute('role'), w.querySelector('.title').textContent, t.value, t.readOnly,
                document.activeElement === t, t.getAttribute('aria-label'),
                t.scrollHeight <= t.clientHeight && t.scrollWidth <= t.clientWidth];"""

    def test_summary_is_a_window_of_read_only_text_that_follows_go_until_escape_closes_it(self):
        page = self.open_page()
        page.type_into("N", "10")
        page.press_go_by_keyboard()
        page.context_click(page.image())
        page.wait_for_program()
        page.script("[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === 'Summary…').click()")
        page.wait_for_program()
        role, title, text, read_only, focused, name, whole = page.script(self.READ_WINDOW)
        self.assertEqual((role, title, read_only, focused, name, whole), ("dialog", "Summary", True, True, "Summary", True))
        self.assertTrue(text.startswith("N = 10\np = 0.5\nmean μ = Np = 5\nvariance σ² = Np(1 − p) = 2.5\n"), text)
        self.assertTrue(text.endswith("\nσ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)"), text)

        # A bad N: the error box, and the window says there is no chart until the next.
        page.type_into("N", "x")
        page.press_go_by_keyboard()
        self.assertIsNotNone(page.dialog())
        page.answer_dialog(Keys.ENTER)
        page.wait_for_program()
        self.assertEqual(page.script(self.READ_WINDOW)[2], "No chart: the summary follows the next chart drawn.")
        page.type_into("N", "20")
        page.press_go_by_keyboard()
        self.assertTrue(page.script(self.READ_WINDOW)[2].startswith("N = 20\np = 0.5\nmean μ = Np = 10\n"))

        # Escape in the window closes it; the chart stays.
        page.script("document.querySelector('.text-window textarea').focus()")
        page.press(Keys.ESCAPE)
        page.wait_for_program()
        self.assertIsNone(page.script(self.READ_WINDOW))
        self.assertEqual(page.console_errors(), [])


class NormalApproximationTest(SiteTestCase):
    def menu(self, page: Page):
        page.context_click(page.image())
        page.wait_for_program()
        return page.script("return [...document.querySelectorAll('.menu > button')]"
                           ".map(b => [b.textContent, b.getAttribute('role'), b.getAttribute('aria-checked')])")

    def curve_pixels(self, page: Page) -> int:
        _, _, pixels = page.canvas_pixels()
        return sum(1 for i in range(0, len(pixels), 3) if pixels[i : i + 3] == b"\xb0\x00\x00")

    def test_the_check_item_draws_the_curve_over_the_chart_and_stays_on(self):
        page = self.open_page()
        page.type_into("N", "100")
        page.press_go_by_keyboard()
        self.assertEqual(self.curve_pixels(page), 0)
        self.assertEqual(self.menu(page)[-1], ["Normal approximation", "menuitemcheckbox", "false"])
        page.script("[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === 'Normal approximation').click()")
        page.wait_for_program()
        _, _, width, _ = page.rect(page.image())
        self.assertGreaterEqual(self.curve_pixels(page), int(width * 0.9) - 1)
        self.assertEqual(self.menu(page)[-1], ["Normal approximation", "menuitemcheckbox", "true"])
        page.press(Keys.ESCAPE)
        page.wait_for_program()
        page.type_into("N", "30")
        page.press_go_by_keyboard()
        self.assertGreater(self.curve_pixels(page), 0)
        self.assertEqual(page.console_errors(), [])


class PageAddressTest(SiteTestCase):
    def open_page_at(self, fragment: str) -> Page:
        page = open_page(self.server.url + fragment)
        self.addCleanup(page.close)
        return page

    def boxes(self, page: Page):
        return [page.value(page.control("N")), page.value(page.control("p"))]

    def test_a_link_draws_its_chart_and_the_address_follows_each_go(self):
        page = self.open_page_at("#N=20&p=0.3")
        self.assertEqual(self.boxes(page), ["20", "0.3"])
        self.assertTrue(page.script("return document.querySelector('.form').classList.contains('maximized')"))
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "20", "0.3")

        # Each GO writes its chart into the address, without a history entry.
        entries = page.script("return history.length")
        page.type_into("N", "7")
        page.press_go_by_keyboard()
        self.assertEqual(page.script("return location.hash"), "#N=7&p=0.3")
        self.assertEqual(page.script("return history.length"), entries)

        # A link followed with the page open draws its chart.
        page.script("location.hash = '#N=12&p=0.25'")
        page.wait_until(lambda: self.boxes(page) == ["12", "0.25"], "the link's values in the boxes")
        page.wait_for_program()
        self.assert_chart_equals_reference(page, "12", "0.25")

        # A fragment that names neither changes nothing.
        page.script("location.hash = '#top'")
        page.wait_for_program()
        self.assertEqual(self.boxes(page), ["12", "0.25"])
        self.assert_chart_equals_reference(page, "12", "0.25")

        # Bad values give the error box typed ones give, and the area is left white.
        page.script("location.hash = '#N=16379&p=0.5'")
        page.wait_until(lambda: page.dialog() is not None, "the error box")
        self.assertEqual(page.dialog()[:2], ["binomial", "浮動小数点数のオーバーフロー."])
        page.answer_dialog(Keys.ENTER)
        self.assert_chart_white(page)
        self.assertEqual(page.console_errors(), [])

    def test_a_page_opened_without_the_names_stays_as_designed(self):
        page = self.open_page_at("#section")
        self.assertEqual(self.boxes(page), ["5", "0.5"])
        self.assertFalse(page.script("return document.querySelector('.form').classList.contains('maximized')"))
        self.assertEqual(page.script("return location.hash"), "#section")

    def test_copy_link_puts_the_address_with_the_charts_n_and_p_on_the_clipboard(self):
        page = self.open_page()
        origin = self.server.url.split("/", 3)[:3]
        page.grant_clipboard("/".join(origin))
        page.type_into("N", "9")
        page.press_go_by_keyboard()
        page.context_click(page.image())
        page.wait_for_program()
        entries = page.script("return [...document.querySelectorAll('.menu > button')].map(b => b.textContent)")
        self.assertEqual(entries, ["Copy", "Copy values", "Copy link", "Save as PNG…", "Summary…", "Find k…", "Normal approximation"])
        page.script("[...document.querySelectorAll('.menu > button')].find((b) => b.textContent === 'Copy link').click()")
        page.wait_for_program()
        address = page.script("return location.href.split('#')[0]")
        read = []
        page.wait_until(lambda: read.append(page.script(
            "return navigator.clipboard.readText().catch((e) => String(e));"))
            or read[-1] == address + "#N=9&p=0.5", "the link on the clipboard")
        self.assertEqual(page.console_errors(), [])


class ChartMenuAndTipTest(SiteTestCase):
    def test_escape_closes_the_menu_with_every_entry_disabled(self):
        page = self.open_page()
        page.context_click(page.image())  # no chart yet
        page.wait_for_program()
        entries = page.script("return [...document.querySelectorAll('.menu > button')].map(b => b.disabled)")
        self.assertTrue(entries and all(entries), entries)
        page.press(Keys.ESCAPE)
        page.wait_for_program()
        self.assertIsNone(page.script("return document.querySelector('.menu')"))
        self.assertEqual(page.focused_name(), "GO")

    def test_the_values_tip_stays_inside_the_viewport_near_every_edge(self):
        page = self.open_page()
        page.type_into("N", "40")
        page.press_go_by_keyboard()
        image = page.image()
        _, _, width, height = page.rect(image)
        view = page.script("const d = document.documentElement; return [d.clientWidth, d.clientHeight]")
        # The chart's four corners, a pixel inside, and the middle of each edge.
        for dx, dy in [(-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1), (0, 1), (-1, 0), (1, 0)]:
            with self.subTest(corner=(dx, dy)):
                x = dx * (width // 2 - 2)
                y = dy * (height // 2 - 2)
                page.move_to(image, x, y)
                page.wait_for_program()
                tip = page.script("const t = document.getElementById('tooltip'); if (!t || t.hidden) return null;"
                                  "const r = t.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];")
                if tip is None:
                    continue  # no bar there, no values
                self.assertTrue(tip[0] >= 0 and tip[1] >= 0 and tip[2] <= view[0] and tip[3] <= view[1], tip)

    def test_copy_refused_by_the_browser_says_so(self):
        page = self.open_page()
        page.press(Keys.SPACE)
        page.wait_for_program()
        # The Clipboard API refuses, as a browser does without the user's permission.
        page.script("""navigator.clipboard.write = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
                    navigator.clipboard.writeText = navigator.clipboard.write;""")
        for entry in ("Copy", "Copy values"):
            with self.subTest(entry=entry):
                self.assertEqual(notice_after_copy(page, entry), "Nothing was copied: Write permission denied.")
                self.assertEqual(page.script("return document.getElementById('notice').getAttribute('role')"), "status")
        self.assertEqual(page.console_errors(), [])


class LanguageTest(SiteTestCase):
    def test_a_comma_language_reads_a_decimal_comma(self):
        page = self.open_page(language="de-DE")
        self.assertEqual(page.script("return (0.5).toLocaleString()"), "0,5")
        page.type_into("p", "0,5")
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "5", "0.5")
        page.type_into("p", "0.5")
        page.press_go_by_keyboard()
        self.assertEqual(page.dialog()[1], "'0.5' は浮動小数点数ではありません.")


class ExitTest(SiteTestCase):
    def test_exit_ends_the_program_and_the_page_offers_a_new_start(self):
        page = self.open_page()
        page.press(Keys.TAB)  # GO to Exit
        self.assertEqual(page.focused_name(), "Exit")
        page.press(Keys.SPACE)
        page.wait_until(lambda: page.script("return document.querySelector('.ended') !== null"), "the program to end")
        self.assertEqual(page.script("return document.querySelector('.form')"), None)
        self.assertIn("The program has ended.", page.script("return document.querySelector('.ended').textContent"))
        page.script("document.querySelector('.ended a').click();")
        page.wait_until(lambda: page.script("return document.querySelector('.form:not([hidden])') !== null"),
                        "the program to start again")


class SubPathTest(unittest.TestCase):
    def test_the_site_works_from_a_sub_path(self):
        server = SiteServer(SITE, "tools/binomial/")
        self.addCleanup(server.stop)
        self.assertTrue(server.url.endswith("/tools/binomial/"))
        page = open_page(server.url)
        self.addCleanup(page.close)
        page.press(Keys.SPACE)
        page.wait_for_program()
        self.assertIsNone(page.dialog())
        _, _, pixels = page.canvas_pixels()
        self.assertIn(b"\x96\x96\x96", pixels)  # the bars' grey
        # Everything the page loaded came from under its own path.
        loaded = page.script("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(loaded)
        self.assertEqual([u for u in loaded if not u.startswith(server.url)], [])
        self.assertEqual(page.console_errors(), [])


def copy_of_site(test: unittest.TestCase) -> Path:
    """A copy of the site in a folder of the test's own, to change as a host would."""
    folder = Path(tempfile.mkdtemp())
    test.addCleanup(shutil.rmtree, folder)
    shutil.copytree(SITE, folder / "site")
    return folder / "site"


def notice_after_copy(page: Page, entry: str) -> str:
    """The page's notice after entry ("Copy", "Copy values") is chosen from the chart's menu."""
    page.context_click(page.image())
    page.wait_for_program()
    page.script("[...document.querySelectorAll('.menu > button')].find(b => b.textContent === arguments[0]).click()", entry)
    page.wait_for_program()
    page.wait_until(lambda: page.script("const n = document.getElementById('notice'); return n !== null && !n.hidden"),
                    "the notice")
    return page.script("return document.getElementById('notice').textContent")


def failure_line(page: Page, what: str) -> str:
    """The page's own line once it says the program cannot run."""
    # Looked for and read at once: the page may put a new line in place of the first.
    return page.wait_until(lambda: page.script("const f = document.querySelector('.failed'); return f ? f.textContent : null"),
                           what)


def site_without(test: unittest.TestCase, script: str) -> Path:
    """A copy of the site whose page runs script before anything of its own: a feature of the
    browser taken away, as a browser without it would have the page."""
    site = copy_of_site(test)
    (site / "take-away.js").write_text(script)
    index = site / "index.html"
    html = index.read_text()
    first = html.index("<script")
    index.write_text(f'{html[:first]}<script src="take-away.js"></script>\n{html[first:]}')
    for copy in ("index.html.br", "index.html.gz"):
        (site / copy).unlink()
    return site


class MissingFeatureTest(unittest.TestCase):
    """What the page does in a browser that lacks a feature it uses: the page falls back to
    one the browser has, or says why an entry does nothing."""

    def open_on(self, site: Path) -> Page:
        server = SiteServer(site)
        self.addCleanup(server.stop)
        page = open_page(server.url)
        self.addCleanup(page.close)
        return page

    # Where every element of the form stands, and how large it is.
    PLACES = "return [...document.querySelectorAll('.client > *')].map((e) => { const r = e.getBoundingClientRect(); return [e.className, r.left, r.top, r.width, r.height]; })"

    def test_without_the_fonts_bounding_box_the_page_measures_the_font_by_its_layout(self):
        expected = self.open_on(SITE).script(self.PLACES)
        page = self.open_on(site_without(self, "delete TextMetrics.prototype.fontBoundingBoxAscent;\n"
                                                 "delete TextMetrics.prototype.fontBoundingBoxDescent;\n"))
        self.assertIsNone(page.script("return new OffscreenCanvas(1, 1).getContext('2d').measureText('0').fontBoundingBoxAscent"))
        self.assertEqual(page.script(self.PLACES), expected)
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        _, _, pixels = page.canvas_pixels()
        self.assertIn(b"\x96\x96\x96", pixels)  # the bars' grey
        self.assertEqual(page.console_errors(), [])

    def test_without_the_clipboard_api_copy_says_why(self):
        # As outside a secure context: neither navigator.clipboard nor ClipboardItem.
        page = self.open_on(site_without(self, "delete Navigator.prototype.clipboard;\ndelete window.ClipboardItem;\n"))
        self.assertEqual(page.script("return [typeof navigator.clipboard, typeof ClipboardItem]"), ["undefined", "undefined"])
        page.press_go_by_keyboard()
        for entry in ("Copy", "Copy values"):
            with self.subTest(entry=entry):
                self.assertEqual(notice_after_copy(page, entry),
                                 "Nothing was copied: this browser gives this page no clipboard (it needs HTTPS or localhost).")
        self.assertEqual(page.console_errors(), [])


class StartTest(unittest.TestCase):
    """A plain word in the page when the program cannot start or stops, and nothing of the
    form left on it."""

    def open_broken(self, site: Path, *server_options) -> Page:
        server = SiteServer(site, *server_options)
        self.addCleanup(server.stop)
        page = open_page(server.url, started=False)
        self.addCleanup(page.close)
        return page

    def test_loading_until_the_form_is_shown(self):
        # The module comes slowly: the page says it is loading meanwhile.
        page = self.open_broken(SITE, "", "", ".wasm")
        self.assertEqual(page.script("return document.getElementById('loading').textContent"), "Loading…")
        page.wait_until(lambda: page.script("return document.querySelector('.form:not([hidden])') !== null"), "the form")
        self.assertIsNone(page.script("return document.getElementById('loading')"))

    def test_a_module_that_cannot_be_fetched_or_compiled(self):
        cases = {
            "missing": lambda site: (site / "binomial.wasm").unlink(),
            "not WebAssembly": lambda site: (site / "binomial.wasm").write_bytes(b"<!doctype html>not found"),
        }
        for name, damage in cases.items():
            with self.subTest(module=name):
                site = copy_of_site(self)
                for copy in ("binomial.wasm.br", "binomial.wasm.gz"):
                    (site / copy).unlink()
                damage(site)
                page = self.open_broken(site)
                line = failure_line(page, "the page to say the program cannot start")
                self.assertTrue(line.startswith("The program could not start ("), line)
                self.assertTrue(line.endswith("Reload the page, or open it in another browser."), line)
                self.assertIsNone(page.script("return document.querySelector('.form')"))

    def test_a_loader_refused_for_its_type(self):
        # Sent as plain text, which a browser does not run as a script.
        page = self.open_broken(SITE, "", "binomial.js:text/plain")
        self.assertEqual(failure_line(page, "the page to say the program was not loaded"),
                         "The program could not be loaded. Reload the page, or open it in another browser.")

    def test_a_module_served_with_another_type_still_starts(self):
        # The module's streaming compile refuses it; the loader compiles it from its bytes.
        server = SiteServer(SITE, "", ".wasm:application/octet-stream")
        self.addCleanup(server.stop)
        page = open_page(server.url)
        self.addCleanup(page.close)
        page.press_go_by_keyboard()
        self.assertIn(b"\x96\x96\x96", page.canvas_pixels()[2])

    def test_a_program_that_aborts_leaves_a_plain_message(self):
        server = SiteServer(SITE)
        self.addCleanup(server.stop)
        page = open_page(server.url)
        self.addCleanup(page.close)
        page.press_go_by_keyboard()
        # The loader's abort, where a failed assertion or an out-of-memory ends the program.
        page.script("setTimeout(() => abort('out of memory'), 0)")
        line = failure_line(page, "the page to say the program stopped")
        self.assertEqual(line, "The program has stopped (out of memory). Reload the page to start it again.")
        self.assertIsNone(page.script("return document.querySelector('.form, canvas, dialog, .menu')"))

    def test_opened_from_a_file_it_says_how_to_serve_it(self):
        page = open_page((SITE / "index.html").as_uri(), started=False)
        self.addCleanup(page.close)
        self.assertEqual(failure_line(page, "the page to say how to serve it"),
                         "This page cannot start from a file: serve its folder over HTTP (scripts/run-site.sh does) "
                         "and open the address it prints.")


class SafetyTest(SiteTestCase):
    def test_the_content_security_policy_stops_an_injected_inline_script(self):
        page = self.open_page()
        policy = page.script("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)
        ran = page.script("""try {
              const s = document.createElement('script');
              s.textContent = 'window.injectedRan = true';
              document.body.appendChild(s);
            } catch (e) {}
            return window.injectedRan === true;""")
        self.assertFalse(ran)
        # The program still works under the policy.
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        self.assert_chart_equals_reference(page, "5", "0.5")

    def test_typed_text_and_the_address_never_reach_the_page_as_html(self):
        server = self.server
        page = open_page(server.url + "?<b id=fromquery>x</b>#<img id=fromhash src=x>")
        self.addCleanup(page.close)
        typed = "<img id=typed src=x>"
        page.type_into("N", typed)
        page.press_go_by_keyboard()
        self.assertEqual(page.dialog(), ["binomial", f"'{typed}' は整数ではありません.", "ok"])
        self.assertEqual(page.script("return document.querySelectorAll('#typed, #fromquery, #fromhash, img, b').length"), 0)


class OfflineTest(unittest.TestCase):
    def serve(self, site: Path) -> SiteServer:
        server = SiteServer(site)
        self.addCleanup(server.stop)
        return server

    def wait_for_worker(self, page: Page) -> None:
        page.wait_until(lambda: page.script("return navigator.serviceWorker.controller !== null"), "the service worker")

    def test_after_the_first_visit_the_page_works_without_the_network(self):
        server = self.serve(SITE)
        page = open_page(server.url)
        self.addCleanup(page.close)
        self.wait_for_worker(page)
        server.stop()  # the network gone
        page.reload()
        page.wait_until(lambda: page.script("return document.querySelector('.form:not([hidden])') !== null"), "the form offline")
        page.wait_for_program()
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())
        self.assertIn(b"\x96\x96\x96", page.canvas_pixels()[2])

    def test_a_new_version_is_taken_whole_on_the_next_visit(self):
        site = copy_of_site(self)
        server = self.serve(site)
        page = open_page(server.url)
        self.addCleanup(page.close)
        self.wait_for_worker(page)
        old_caches = page.script("return caches.keys()")
        self.assertEqual(len(old_caches), 1)
        # The version of the style the page has applied.
        style = "return getComputedStyle(document.body).getPropertyValue('--site-version').trim() === '2'"
        # Published: a changed file, and the service worker the build writes for it.
        with open(site / "style.css", "a") as css:
            css.write("body { --site-version: 2; }\n")
        subprocess.run([sys.executable, str(Path(__file__).resolve().parents[2] / "packaging" / "web" / "finish_site.py"),
                        str(site), str(Path(__file__).resolve().parents[2] / "packaging" / "web" / "service-worker.js")],
                       check=True)
        page.reload()
        page.wait_for_program()
        self.assertFalse(page.script(style), "the old version's page got a file of the new one")
        # The new version's cache filled whole, then the old one's dropped.
        page.wait_until(lambda: len(caches := page.script("return caches.keys()")) == 1 and caches != old_caches,
                        "the new version to take over")
        page.reload()
        page.wait_for_program()
        self.assertTrue(page.script(style))
        page.press_go_by_keyboard()
        self.assertIsNone(page.dialog())

    def test_installable_with_png_icons(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text())
        self.assertEqual(manifest["start_url"], "./")
        self.assertTrue(manifest["name"])
        sizes = {}
        for icon in manifest["icons"]:
            if icon["type"] == "image/png":
                png = (SITE / icon["src"]).read_bytes()
                self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
                sizes[icon["sizes"]] = (int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big"))
        self.assertEqual(sizes, {"192x192": (192, 192), "512x512": (512, 512)})


class CompressionTest(unittest.TestCase):
    def test_the_compressed_copies_are_the_files_and_are_served(self):
        for path in sorted(SITE.rglob("*")):
            if path.suffix in (".html", ".css", ".js", ".wasm"):
                with self.subTest(file=path.name):
                    self.assertEqual(gzip.decompress(Path(f"{path}.gz").read_bytes()), path.read_bytes())
                    unpacked = subprocess.run(["brotli", "--decompress", "--stdout", f"{path}.br"], capture_output=True, check=True)
                    self.assertEqual(unpacked.stdout, path.read_bytes())
        server = SiteServer(SITE)
        self.addCleanup(server.stop)
        page = open_page(server.url)
        self.addCleanup(page.close)
        module = page.script("const e = performance.getEntriesByName(new URL('binomial.wasm', location).href)[0];"
                             "return [e.encodedBodySize, e.decodedBodySize];")
        # Brotli where the browser takes it, gzip where it does not (WebKitGTK).
        copies = [(SITE / f"binomial.wasm.{suffix}").stat().st_size for suffix in ("br", "gz")]
        self.assertIn(module[0], copies)
        self.assertEqual(module[1], (SITE / "binomial.wasm").stat().st_size)


class ShippedSiteTest(unittest.TestCase):
    def test_the_site_that_ships_has_no_hooks_for_tests_and_works(self):
        hooks = ("isWaiting", "hasQueuedEvents", "handlingTime", "clickForTest", "answerErrorBoxes")
        loader = (SHIPPED_SITE / "binomial.js").read_text()
        self.assertEqual([h for h in hooks if h in loader], [])
        self.assertEqual([h for h in hooks if h not in (SITE / "binomial.js").read_text()], [])
        # The benchmark's own module goes only with the hooks.
        bench_module = ("page_questions_bench.js", "page_questions_bench.wasm")
        self.assertEqual([f for f in bench_module if (SHIPPED_SITE / f).exists()], [])
        self.assertEqual([f for f in bench_module if not (SITE / f).is_file()], [])
        server = SiteServer(SHIPPED_SITE)
        self.addCleanup(server.stop)
        page = open_page(server.url, hooks=False)
        self.addCleanup(page.close)
        page.press(Keys.SPACE)  # GO has the focus
        page.wait_until(lambda: page.canvas_pixels()[0] > 0, "the chart")
        page.wait_until(lambda: b"\x96\x96\x96" in page.canvas_pixels()[2], "the bars")
        self.assertEqual(page.console_errors(), [])


def main() -> int:
    if not REFERENCE or not os.access(REFERENCE, os.X_OK):
        print(f"BINOMIAL_CHART_REFERENCE does not name chart_reference_image ({REFERENCE!r})", file=sys.stderr)
        return 1
    print(f"The site's tests in {engine()}", flush=True)
    # The tests named on the command line ("FormTest", "GoTest.test_..."), or all of them.
    module = sys.modules[__name__]
    loader = unittest.defaultTestLoader
    suite = loader.loadTestsFromNames(sys.argv[1:], module) if sys.argv[1:] else loader.loadTestsFromModule(module)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    # A test counts once, however many of its cases failed.
    failing = {test.id().split(" ")[0] for test, _ in result.failures + result.errors}
    failing |= {test.id() for test in result.unexpectedSuccesses}
    skipped = len({test.id() for test, _ in result.skipped} - failing)
    failed = len(failing)
    passed = result.testsRun - failed - skipped
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
