// What each browser test file shares: the engine TESSARO_ENGINE names
// (chromium, firefox or webkit), started before the file's tests and closed
// after them, and the page under test (TESSARO_PAGE) opened from disk.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { engineCannot, engineLabels, launchEngine } from './engines.mjs';
import { closeQuietly, restartingTest } from './restart.mjs';

export const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
export const pageUrl = pathToFileURL(pagePath).href;

export const engineName = process.env.TESSARO_ENGINE ?? 'chromium';
let engine;
before(async () => {
  engine = await launchEngine(engineName);
});
after(async () => {
  await engine?.close();
});

// node:test's test, repeated once on a fresh engine where the engine died under it.
export const test = restartingTest({
  label: engineLabels[engineName] ?? engineName,
  died: async (error) => (engine ? engine.died(error) : null),
  async restart() {
    await closeQuietly(engine);
    engine = await launchEngine(engineName);
  },
});

// Skips a test where the engine cannot do what it needs, saying so by name.
export const unless = (...checks) => ({ skip: checks.map((c) => engineCannot(engineName, c)).find(Boolean) ?? false });

// Polls fn in the page until what it returns passes `until`; returns that.
export async function waitFor(page, fn, what, until = (value) => value) {
  const end = Date.now() + 10000;
  for (;;) {
    const value = await page.evaluate(fn);
    if (until(value)) return value;
    if (Date.now() > end) throw new Error(`${what}${page.errors?.length ? `: ${page.errors.join('; ')}` : ''}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// Any file at a viewport, as it comes up.
export const openUrl = (url, viewport) => engine.open(url, viewport);

// A fresh page from disk at a viewport, with whatever the engine reports of
// its requests and errors; `beforePage` runs in it before its own scripts.
export async function openPage(viewport, beforePage) {
  const page = await engine.open(pageUrl, viewport, beforePage);
  await waitFor(page, () => window.tessaro?.ready === true, 'the page did not come up');
  return { page, requests: page.requests, errors: page.errors };
}
