// Debian's Firefox ESR for the site's browser tests (platform/web/testing/firefox_page.py),
// over WebDriver BiDi, which Firefox speaks itself (Debian has no geckodriver), through
// puppeteer-core from npm (build-npm/bidi/, locked by package-lock.json beside this file).
// One headless browser for all the pages of a test run: each page in a browser context of
// its own (its own cookies, caches and service workers), as a fresh browser would have.
// Commands come one a line as JSON on stdin ({"id": N, "command": ..., ...}); each answer
// goes out one a line ({"id": N, "value": ...} or {"id": N, "error": "..."}).
// Usage: node firefox_bridge.mjs FIREFOX LANGUAGE DOWNLOADS

import { createInterface } from 'node:readline';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const modules = process.env.BINOMIAL_NPM_MODULES || join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', '..', 'build-npm', 'bidi', 'node_modules');
const puppeteer = createRequire(join(modules, 'x.js'))('puppeteer-core');

const [firefox, language, downloads] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: firefox,
  headless: true,
  protocol: 'webDriverBiDi',
  extraPrefsFirefox: {
    // The language of pages and of JavaScript's number format (Debian's language packs).
    'intl.accept_languages': language,
    'intl.locale.requested': language,
    'extensions.autoDisableScopes': 0,
    // Downloads land in the folder given, without asking.
    'browser.download.folderList': 2,
    'browser.download.dir': downloads,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    // The downloads panel would take the focus from the pages opened after a download.
    'browser.download.alwaysOpenPanel': false,
  },
});

const pages = new Map();
let nextPage = 1;

const commands = {
  // Answered once the browser has started.
  ready: () => true,
  async open({ width, height, scale }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    const id = nextPage++;
    pages.set(id, { context, page, errors });
    return id;
  },
  async close({ page }) {
    const p = pages.get(page);
    pages.delete(page);
    if (p) await p.context.close();
  },
  goto: ({ url }, p) => p.page.goto(url, { waitUntil: 'load' }).then(() => null),
  reload: (_, p) => p.page.reload({ waitUntil: 'load' }).then(() => null),
  evaluate: ({ code }, p) => p.page.evaluate(code),
  async keys({ keys }, p) {
    for (const k of keys) {
      if (k.key !== undefined) await p.page.keyboard.press(k.key);
      else await p.page.keyboard.type(k.text);
    }
  },
  async chord({ modifier, key }, p) {
    await p.page.keyboard.down(modifier);
    await p.page.keyboard.press(key);
    await p.page.keyboard.up(modifier);
  },
  move: ({ x, y }, p) => p.page.mouse.move(x, y),
  click: (_, p) => p.page.mouse.down().then(() => p.page.mouse.up()),
  contextClick: ({ x, y }, p) => p.page.mouse.click(x, y, { button: 'right' }),
  tap: ({ x, y }, p) => p.page.touchscreen.tap(x, y),
  viewport: ({ width, height, scale }, p) => p.page.setViewport({ width, height, deviceScaleFactor: scale }),
  grantClipboard: ({ origin }, p) => p.context.overridePermissions(origin, ['clipboard-read', 'clipboard-write']),
  async hasAccessibleName({ selector, name }, p) {
    // Firefox computes the name; the element found by it must be the one the selector names.
    const found = await p.page.$(`aria/${name}`);
    if (found === null) return false;
    return found.evaluate((e, s) => e === document.querySelector(s), selector);
  },
  errors: (_, p) => p.errors.slice(),
  screenshot: ({ path }, p) => p.page.screenshot({ path }).then(() => null),
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  const request = JSON.parse(line);
  let answer;
  try {
    const command = commands[request.command];
    if (command === undefined) throw new Error(`no command ${request.command}`);
    const page = request.page === undefined ? undefined : pages.get(request.page);
    const value = await command(request, page);
    answer = { id: request.id, value: value === undefined ? null : value };
  } catch (error) {
    answer = { id: request.id, error: String(error && error.message ? error.message : error) };
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
