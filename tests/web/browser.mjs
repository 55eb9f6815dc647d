// Debian's chromium and firefox-esr, headless, on a machine without network:
// nothing of their own reaches out (no updates, sync, QUIC probes), and each
// run starts from an empty profile that is removed afterwards.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { closeQuietly, restartingTest } from './restart.mjs';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const firefoxPath = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

// extraArgs: further switches, e.g. to take away WebAssembly or JavaScript.
export async function launchBrowser(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'tessaro-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    pipe: true,
    userDataDir: profile,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--allow-file-access-from-files',
      `--user-data-dir=${profile}`,
      ...extraArgs,
    ],
  });
  return removingProfile(browser, profile);
}

// One Chromium for a test file's checks, started before them and closed after them; a check
// during which it died runs once more in a fresh one (`test`).
export function chromiumForFile() {
  const chromium = { browser: null };
  before(async () => {
    chromium.browser = await launchBrowser();
  });
  after(async () => {
    await chromium.browser?.close();
  });
  chromium.test = restartingTest({
    label: 'Chromium',
    died: async () => (chromium.browser ? chromium.browser.died() : null),
    async restart() {
      await closeQuietly(chromium.browser);
      chromium.browser = await launchBrowser();
    },
  });
  return chromium;
}

// Firefox ESR over WebDriver BiDi: no Chrome DevTools Protocol involved.
export async function launchFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'tessaro-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath,
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'toolkit.telemetry.enabled': false,
    },
  });
  return removingProfile(browser, profile);
}

// Every browser tells what of it died, if anything: the whole browser, or the
// process behind one of its pages (puppeteer calls that a page crash).
function removingProfile(browser, profile) {
  let crashed = null;
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...args) => {
    const page = await newPage(...args);
    page.on('error', (e) => {
      crashed ??= `the process of a page crashed (${e.message})`;
    });
    return page;
  };
  browser.died = () => (browser.connected ? crashed : 'the browser ended');
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}
