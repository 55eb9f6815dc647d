// The installable site (build-web/site beside the page) served from
// 127.0.0.1: Chromium finds it installable, it fetches nothing from another
// origin, and after a first visit it opens and works with the server gone.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before } from 'node:test';
import { chromiumForFile } from './browser.mjs';
import { noticesShown } from './notice.mjs';
import { serveFolder } from './static-server.mjs';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const siteDir = join(dirname(pagePath), 'site');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const chromium = chromiumForFile();
const test = chromium.test;
let server;
before(async () => {
  server = await serveFolder(siteDir);
});
after(async () => {
  await server?.close();
});

const readOuts = (page) =>
  page.evaluate(() => ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent));

test('the site is the page itself, its module and WebAssembly in files beside it, with a manifest in German and the window colour', () => {
  const site = readFileSync(join(siteDir, 'index.html'), 'utf8');
  const page = readFileSync(pagePath, 'utf8');
  const body = (html) => html.slice(html.indexOf('<body>'), html.indexOf('</body>'));
  // The page without its module, which the site keeps in files of its own: the
  // same script, with its WebAssembly in a file too.
  const inlineModule = /<script id="tessaro-module">\n([\s\S]*?)\n<\/script>/;
  const wasm = readFileSync(join(siteDir, 'tessaro.wasm')).toString('base64');
  const moduleText = readFileSync(join(siteDir, 'tessaro.js'), 'utf8').replace(
    '"tessaro.wasm"',
    () => `"data:application/octet-stream;base64,${wasm}"`,
  );
  assert.equal(page.match(inlineModule)[1], moduleText, "the page's module");
  assert.ok(site.includes('<meta name="tessaro-module" content="tessaro.js">'), 'the page asks for it');
  assert.ok(body(site).startsWith(body(page.replace(inlineModule, ''))), 'the site shows the same page');
  const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.deepEqual(
    { lang: manifest.lang, name: manifest.name, short_name: manifest.short_name, display: manifest.display },
    { lang: 'de', name: 'Tessaro Q40 Volumenstrom', short_name: 'Volumenstrom', display: 'standalone' },
  );
  assert.equal(manifest.theme_color, '#efefef');
  assert.equal(manifest.background_color, '#efefef');
  const sizes = (purpose) => manifest.icons.filter((i) => i.purpose === purpose).map((i) => i.sizes);
  assert.deepEqual(sizes('any'), ['192x192', '256x256', '512x512']);
  assert.deepEqual(sizes('maskable'), ['512x512']);
  for (const icon of manifest.icons) {
    const png = readFileSync(join(siteDir, icon.src));
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
});

test('served from 127.0.0.1: installable, own origin only, and working offline after the first visit', async () => {
  const page = await chromium.browser.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text());
  });
  page.on('request', (r) => requests.push(r.url()));
  await page.setViewport(phone);
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });

  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url: manifestUrl, errors: manifestErrors } = await cdp.send('Page.getAppManifest');
  assert.equal(manifestUrl, `${server.url}manifest.webmanifest`);
  assert.deepEqual(manifestErrors, []);

  // The policy: the page runs, and a request to anywhere else is refused.
  const foreign = await page.evaluate(() =>
    fetch('http://localhost:9/').then(
      () => 'fetched',
      () => 'refused',
    ),
  );
  assert.equal(foreign, 'refused');
  assert.ok(errors.some((e) => /Content Security Policy/.test(e)), 'the foreign request was refused by the policy');
  errors.length = 0;

  // The worker holds the site once it controls the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  await server.close();
  server = null;

  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
  assert.deepEqual(await readOuts(page), ['99%', '100Pa', '495m3/h']);
  await page.focus('#TrackBar2');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await readOuts(page), ['99%', '95Pa', '498m3/h']);
  assert.deepEqual(errors, []);
  assert.deepEqual(requests.filter((u) => !u.startsWith('http://127.0.0.1:')), []);
  await page.close();
});

// A phone on a server of its own whose request for the module file goes to
// `route(request)` instead of the network; `body(page)` runs once it is open.
async function withModuleRequest(route, body) {
  const local = await serveFolder(siteDir);
  const page = await chromium.browser.newPage();
  try {
    await page.setViewport(phone);
    await page.setRequestInterception(true);
    page.on('request', (r) => (r.url().endsWith('/tessaro.js') ? route(r) : r.continue()));
    await page.goto(local.url, { waitUntil: 'domcontentloaded' });
    await body(page);
  } finally {
    await page.close();
    await local.close();
  }
}

test('where its module file does not arrive, the site says it cannot start, over a window that takes no input', () =>
  withModuleRequest(
    (request) => request.abort(),
    async (page) => {
      await page.waitForFunction(`(${noticesShown})().length > 0`, { timeout: 10000 });
      const [notice] = await page.evaluate(noticesShown);
      assert.match(notice.text, /^Das Programm dieser Seite ließ sich nicht starten \(tessaro\.js nicht geladen\)\. .*aktuellen Browser\.$/);
      assert.deepEqual(notice.covers, [true, true]);
      assert.equal(await page.evaluate(() => document.getElementById('stage').inert), true);
    },
  ));

test('a slider moved while the module is still on its way keeps its place once the window starts', () => {
  let hold;
  const held = new Promise((resolve) => (hold = resolve));
  return withModuleRequest(hold, async (page) => {
    const moduleRequest = await held; // asked for once the texts are painted
    await page.waitForSelector('#TrackBar2');
    await page.focus('#TrackBar2');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => window.tessaro?.ready), undefined, 'not started yet');
    await moduleRequest.continue();
    await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
    assert.deepEqual(await readOuts(page), ['99%', '95Pa', '498m3/h']);
    assert.equal(await page.$eval('#TrackBar2', (el) => el.getAttribute('aria-valuenow')), '95');
  });
});
