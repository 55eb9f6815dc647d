// One small driver interface over the three engines the page is tested in, so
// the same checks run in each:
//
//   engine = await launchEngine('chromium' | 'firefox' | 'webkit')
//   engine.label             the engine's name in messages
//   engineCannot(name, check)  why an engine cannot do a check, or undefined; known
//                            before it starts: touch, coarsePointer, deviceScaleChange, requestLog,
//                            errorLog, accessibilityTree, windowFocus, subpixelGlyphs, scriptBeforePage
//   page = await engine.open(url, viewport, beforePage)   viewport: { width, height, deviceScaleFactor, isMobile, hasTouch };
//                            beforePage: a function run in the page before any of its own scripts, where the engine can
//   page.evaluate(fn, ...args)   fn runs in the page; args and result as JSON
//   page.press(key, { shift })   key names as in the DOM: 'Tab', 'End', 'ArrowUp', …
//   page.pointer('touch' | 'mouse')  → { down(x, y), move(x, y), up() } in CSS pixels
//   page.screenshot(clip)    the viewport, or the CSS-pixel clip of it: { width, height, pixels } in RGBA
//   page.setViewport(viewport), page.close()
//   page.requests, page.errors   what the engine reports, or null where it reports nothing
//   page.raw                 the puppeteer page, where there is one
//   engine.died(error)       what of the engine died (its process, a page's), or null
//   engine.close()
import { launchBrowser, launchFirefox } from './browser.mjs';
import { decodePng } from './png.mjs';
import { launchWebKit } from './webkit.mjs';

export const engineLabels = { chromium: 'Chromium', firefox: 'Firefox ESR', webkit: 'WebKitGTK' };

const limits = {
  firefox: {
    accessibilityTree: 'puppeteer reads the accessibility tree over CDP only, which Firefox does not speak',
    coarsePointer: 'puppeteer emulates no touch screen in Firefox: (pointer: coarse) never matches',
  },
  webkit: {
    touch: 'WebDriver touch actions move nothing in WebKitGTK',
    coarsePointer: 'WebDriver emulates no touch screen: (pointer: coarse) never matches',
    windowFocus: 'the WebDriver window never has the system focus, so :focus matches nothing',
    deviceScaleChange: 'WebKitGTK keeps the device pixel ratio (GDK_SCALE) it started with',
    requestLog: 'W3C WebDriver reports no requests',
    errorLog: 'W3C WebDriver reports no console messages or script errors',
    accessibilityTree: 'W3C WebDriver reads no accessibility tree',
    subpixelGlyphs: 'WebKitGTK draws every glyph at a whole device pixel',
    scriptBeforePage: 'W3C WebDriver runs no script before the page\'s own',
  },
};
export const engineCannot = (name, check) => {
  const why = limits[name]?.[check];
  return why && `${engineLabels[name]}: ${why}`;
};

export async function launchEngine(name) {
  if (name === 'chromium') return puppeteerEngine(engineLabels.chromium, await launchBrowser());
  if (name === 'firefox') return puppeteerEngine(engineLabels.firefox, await launchFirefox());
  if (name === 'webkit') return launchWebKit(engineLabels.webkit);
  throw new Error(`no engine ${name}: chromium, firefox or webkit`);
}

function puppeteerEngine(label, browser) {
  return {
    label,
    browser,
    async open(url, viewport, beforePage) {
      const page = await browser.newPage();
      if (beforePage) await page.evaluateOnNewDocument(beforePage);
      const requests = [];
      const errors = [];
      page.on('request', (r) => requests.push(r.url()));
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text());
      });
      await page.setViewport(viewport);
      await page.goto(url, { waitUntil: 'load' });
      return {
        requests,
        errors,
        raw: page,
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        async press(key, { shift = false } = {}) {
          if (shift) await page.keyboard.down('Shift');
          await page.keyboard.press(key);
          if (shift) await page.keyboard.up('Shift');
        },
        pointer(kind) {
          if (kind === 'touch') {
            return {
              down: (x, y) => page.touchscreen.touchStart(x, y),
              move: (x, y) => page.touchscreen.touchMove(x, y),
              up: () => page.touchscreen.touchEnd(),
            };
          }
          return {
            down: async (x, y) => {
              await page.mouse.move(x, y);
              await page.mouse.down();
            },
            move: (x, y) => page.mouse.move(x, y),
            up: () => page.mouse.up(),
          };
        },
        async screenshot(clip) {
          const png = await page.screenshot({ type: 'png', encoding: 'binary', captureBeyondViewport: false, ...(clip ? { clip } : {}) });
          return decodePng(png);
        },
        setViewport: (v) => page.setViewport(v),
        close: () => page.close(),
      };
    },
    died: () => browser.died(),
    close: () => browser.close(),
  };
}
