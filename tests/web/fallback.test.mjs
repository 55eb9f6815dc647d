// Where the page cannot run it says so, in German, in its own look and centred:
// without WebAssembly, when the WebAssembly does not start, when the file was
// cut short, and with JavaScript off. In Debian's chromium, whose switches take
// each of these away.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromiumForFile, launchBrowser } from './browser.mjs';
import { noticesShown } from './notice.mjs';
import { decodePng } from './png.mjs';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const pageUrl = pathToFileURL(pagePath).href;
const viewports = [
  { width: 1366, height: 768, deviceScaleFactor: 1 },
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

const chromium = chromiumForFile();
const test = chromium.test;
let workDir;
before(async () => {
  workDir = mkdtempSync(join(tmpdir(), 'tessaro-cut-'));
});
after(async () => {
  if (workDir) rmSync(workDir, { recursive: true, force: true });
});

async function open(b, url, viewport, prepare = async () => {}) {
  const page = await b.newPage();
  await page.setViewport(viewport);
  await prepare(page);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// The window's look as the working page shows it.
async function windowLook(viewport) {
  const page = await open(chromium.browser, pageUrl, viewport);
  await page.waitForFunction(() => window.tessaro?.ready === true);
  const look = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  await page.close();
  return look;
}

// The one notice on screen: its words, colours, font and where it sits, and
// whether anything dark (its letters) is drawn round the middle.
async function noticeShown(page, viewport) {
  await page.waitForFunction(`(${noticesShown})().length > 0`, { timeout: 10000 });
  const shown = await page.evaluate(noticesShown);
  assert.equal(shown.length, 1, 'one notice');
  const shot = decodePng(await page.screenshot({ type: 'png' }));
  const ratio = shot.width / viewport.width;
  let dark = 0;
  for (let y = Math.round(shot.height * 0.35); y < shot.height * 0.65; ++y) {
    for (let x = 0; x < shot.width; ++x) if (shot.pixels[(y * shot.width + x) * 4] < 100) ++dark;
  }
  assert.ok(dark > 50 * ratio * ratio, 'letters drawn in the middle');
  return shown[0];
}

async function assertNotice(page, viewport, pattern) {
  const n = await noticeShown(page, viewport);
  assert.match(n.text, pattern);
  assert.equal(n.background, await windowLook(viewport), "in the window's colour");
  assert.equal(n.font, 'Liberation Sans');
  assert.ok(n.offCentre.every((d) => d < 2), `centred, ${n.offCentre} pixels off`);
  assert.deepEqual(n.covers, [true, true], 'over the whole window');
}

describe('without WebAssembly', () => {
  test('in a chromium.browser without WebAssembly (V8 without its compilers) the page names the cause and asks for a current chromium.browser', async () => {
    const jitless = await launchBrowser(['--js-flags=--jitless']);
    try {
      for (const viewport of viewports) {
        const page = await open(jitless, pageUrl, viewport);
        assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined', 'the switch takes WebAssembly away');
        await assertNotice(page, viewport, /^Dieser Browser führt kein WebAssembly aus, .*aktuellen Browser\.$/);
        await page.close();
      }
    } finally {
      await jitless.close();
    }
  });

  test('when the WebAssembly does not start, the page says so with the cause', async () => {
    const viewport = viewports[0];
    const page = await open(chromium.browser, pageUrl, viewport, (p) =>
      p.evaluateOnNewDocument(() => {
        // Every way in: compiling at once (a constructor), or in the background.
        const refuse = function () {
          throw new WebAssembly.CompileError('kein Speicher');
        };
        WebAssembly.Module = refuse;
        for (const name of ['compile', 'instantiate']) WebAssembly[name] = async () => refuse();
      }),
    );
    await assertNotice(page, viewport, /^Das Programm dieser Seite ließ sich nicht starten \(.*kein Speicher.*\)\. .*aktuellen Browser\.$/);
    await page.close();
  });
});

describe('a file cut short', () => {
  const html = readFileSync(pagePath, 'latin1');
  const inside = (marker, by) => {
    const at = html.indexOf(marker);
    assert.ok(at > 0, `${marker} in the page`);
    return at + by;
  };
  const cuts = [
    ['at half', Math.floor(html.length / 2)],
    ['inside the fonts', inside('const tessaroFonts', 2000)],
    ['inside the compiled module', inside('createTessaro', 5000)],
    ["inside the page's script", html.lastIndexOf('<script>') + 2000],
    ['missing only its last 100 bytes', html.length - 100],
  ];

  for (const [where, length] of cuts) {
    test(`cut ${where}, the page says the file is incomplete and should be fetched again`, async () => {
      const file = join(workDir, `cut-${length}.html`);
      writeFileSync(file, html.slice(0, length), 'latin1');
      const viewport = viewports[1];
      const page = await open(chromium.browser, pathToFileURL(file).href, viewport);
      await assertNotice(page, viewport, /^Diese Datei ist unvollständig.*noch einmal herunter\.$/);
      await page.close();
    });
  }
});

describe('JavaScript off', () => {
  test('the page says it needs JavaScript, in its look, and nothing else', async () => {
    for (const viewport of viewports) {
      const page = await open(chromium.browser, pageUrl, viewport, (p) => p.setJavaScriptEnabled(false));
      await assertNotice(page, viewport, /^Diese Seite braucht JavaScript\.$/);
      await page.close();
    }
  });
});
