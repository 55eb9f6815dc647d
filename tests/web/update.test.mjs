// A new build of the installable site copied over the old one, on a host
// that lets browsers keep every file for a year: the worker stores the new
// build's files all the same, the open page says that a new version has
// taken over and loads it only when asked; and an unknown address deep in
// the site, opened without network, comes up as the start page without an
// error. In the engine TESSARO_ENGINE names (chromium or firefox), on
// 127.0.0.1 from a server of the test's own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser, launchFirefox } from './browser.mjs';
import { serveFolder } from './static-server.mjs';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const webBuild = dirname(pagePath);
const siteDir = join(webBuild, 'site');
const source = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// What a host may send that keeps files longest: a year, never asked again.
const keptForAYear = { 'Cache-Control': 'public, max-age=31536000, immutable' };

// The next build: the same parts in a page with one mark more, built into a
// site as `make web` builds it (the web build's module gives the design).
const nextMark = '<meta name="build" content="next">';
let work;
let nextSite;
let browser;
before(async () => {
  work = mkdtempSync(join(tmpdir(), 'tessaro-update-'));
  const nextTemplate = join(work, 'index.html');
  writeFileSync(nextTemplate, readFileSync(join(source, 'web', 'index.html'), 'utf8').replace('<head>', `<head>\n${nextMark}`));
  const [module, fit] = ['tessaro_web.js', 'tessaro_fit.wasm'].map((file) => join(webBuild, 'src', 'web', file));
  for (const file of [module, fit]) assert.ok(existsSync(file), `the web build's ${file} is missing: build it with make web`);
  assert.ok(process.env.TESSARO_FONTS, 'TESSARO_FONTS names the fonts the parts are cut from');
  const desktop = readdirSync(join(source, 'data')).find((f) => f.endsWith('.desktop'));
  nextSite = join(work, 'site');
  execFileSync(process.execPath, [
    join(source, 'web', 'build-web.mjs'),
    '--template', nextTemplate,
    '--module', module,
    '--fit', fit,
    '--fonts', process.env.TESSARO_FONTS,
    '--work', join(work, 'parts'),
    '--icons', join(source, 'data', 'icons'),
    '--desktop', join(source, 'data', desktop),
    '--site', nextSite,
  ]);
  browser = await (process.env.TESSARO_ENGINE === 'firefox' ? launchFirefox() : launchBrowser());
});
after(async () => {
  await browser?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// A page at `url`, up and held by the worker, with its script errors and
// console errors and warnings.
async function openControlled(url) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text());
  });
  await page.setViewport(phone);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  return { page, errors };
}

const notice = (page) =>
  page.evaluate(() => {
    const n = document.querySelector('.update');
    const button = n.querySelector('button');
    const box = n.getBoundingClientRect();
    return {
      role: n.getAttribute('role'),
      words: n.querySelector('p')?.textContent ?? null,
      button: button?.textContent ?? null,
      onScreen: box.height > 0 && box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth,
      fingerHigh: button ? button.getBoundingClientRect().height >= 44 : null,
    };
  });
const none = { role: 'status', words: null, button: null, onScreen: false, fingerHigh: null };
const isNext = (page) => page.evaluate(() => document.querySelector('meta[name="build"]')?.content === 'next');
const pressure = (page) => page.evaluate(() => document.querySelector('#Label4 [aria-hidden]').textContent);
const storedPage = (page) => page.evaluate(async () => (await (await caches.match('index.html')).text()).includes('<meta name="build" content="next">'));

test('a new build over an old one fresh in the HTTP cache: the worker stores the new files, the page says so and loads it when asked', async () => {
  const server = await serveFolder(siteDir, { headers: keptForAYear });
  try {
    const { page, errors } = await openControlled(server.url);
    assert.deepEqual(await notice(page), none, 'nothing to say about the build it came with');

    // Deployed: the next visit comes from the old store while the new build installs.
    server.serve(nextSite);
    server.asked.length = 0;
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
    assert.equal(await isNext(page), false, 'the old build answers the visit');
    await page.focus('#TrackBar2');
    await page.keyboard.press('ArrowDown'); // a value the user set on it
    // The browser looks for a new worker a few seconds after a visit.
    await page.waitForFunction(() => document.querySelector('.update p') !== null, { timeout: 60000 });
    assert.deepEqual(await notice(page), {
      role: 'status',
      words: 'Eine neue Version ist da.',
      button: 'Neue Version laden',
      onScreen: true,
      fingerHigh: true,
    });
    assert.equal(await pressure(page), '95Pa', 'no reload on its own: the value set stays');
    assert.equal(await isNext(page), false);
    for (const file of ['/', '/index.html', '/manifest.webmanifest', '/icons/icon-192.png', '/icons/icon-maskable-512.png']) {
      assert.ok(server.asked.includes(file), `the worker asked the host for ${file}, past the HTTP cache`);
    }
    assert.equal(await storedPage(page), true, "the new store holds the new build's page");

    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('.update button')]);
    await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
    assert.equal(await isNext(page), true, 'the button loads the new build');
    assert.deepEqual(await notice(page), none, 'and the news is told');
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await server.close();
  }
});

test('a page kept open finds a new build when it comes back to the front', async () => {
  const server = await serveFolder(siteDir, { headers: keptForAYear });
  try {
    const { page, errors } = await openControlled(server.url);
    server.serve(nextSite);
    const other = await browser.newPage();
    await other.bringToFront();
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.querySelector('.update p') !== null, { timeout: 10000 });
    assert.equal((await notice(page)).words, 'Eine neue Version ist da.');
    assert.equal(await storedPage(page), true);
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    await server.close();
  }
});

test('without network, an unknown address deep in the site opens the start page, without an error', async () => {
  const server = await serveFolder(siteDir);
  const { page: first } = await openControlled(server.url);
  await first.close();
  await server.close();

  const { page, errors } = await openControlled(`${server.url}anlage/keller/lueftung?raum=3`);
  assert.equal(page.url(), server.url, 'at the start page');
  assert.equal(await pressure(page), '100Pa');
  await page.focus('#TrackBar2');
  await page.keyboard.press('ArrowDown');
  assert.equal(await pressure(page), '95Pa');
  const scope = await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope);
  assert.equal(scope, server.url, "the worker's scope is the site's root");
  assert.deepEqual(errors, []);
  await page.close();
});
