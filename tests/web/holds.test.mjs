// Holding a step button, in one browser engine (TESSARO_ENGINE): a hold ends
// with the page (hidden, out of focus, frozen, in the back/forward cache) as
// it ends with its finger, and counts each finger apart; at the end of a
// range the button that cannot move says so and runs nothing.
import assert from 'node:assert/strict';
import { dirname } from 'node:path';
import { after, before, describe } from 'node:test';
import { engineCannot, engineLabels } from './engines.mjs';
import { engineName, openPage, openUrl, pagePath, test, unless, waitFor } from './session.mjs';
import { serveFolder } from './static-server.mjs';

// A phone in the hand, where the step buttons are shown in every engine.
const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const pointerKind = engineCannot(engineName, 'touch') ? 'mouse' : 'touch';
const inChromium = (what) => ({ skip: engineName === 'chromium' ? false : `${engineLabels[engineName]}: ${what} only in Chromium` });
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// Enter and Space; WebKitWebDriver takes them by their W3C code points only.
const activationKeys = engineName === 'webkit' ? ['\uE007', '\uE00D'] : ['Enter', ' '];

// The page served as a site serves it: the back/forward cache keeps no file:// page.
let server;
before(async () => {
  server = await serveFolder(dirname(pagePath));
});
after(async () => {
  await server?.close();
});

// From here on, the slider's change handling (a run, at its position), the
// pointers down and up, and the page's comings and goings, in order.
const startLog = (page, slider) =>
  page.evaluate((id) => {
    window.log = [];
    window.logging?.abort();
    window.logging = new AbortController();
    const signal = window.logging.signal;
    document.getElementById(id).addEventListener('tessaro-change', (e) => window.log.push({ run: e.detail }), { signal });
    for (const type of ['pointerdown', 'pointerup', 'pointercancel']) {
      document.addEventListener(type, (e) => window.log.push({ [type]: e.pointerId }), { capture: true, signal });
    }
    const pageEvents = [
      [window, 'blur'],
      [window, 'pagehide'],
      [window, 'pageshow'],
      [document, 'visibilitychange'],
      [document, 'freeze'],
    ];
    for (const [target, type] of pageEvents) {
      const note = (e) => window.log.push({ page: type, state: document.visibilityState, persisted: e.persisted });
      target.addEventListener(type, note, { capture: true, signal });
    }
  }, slider);
const log = (page) => page.evaluate(() => window.log);
const runsOf = (entries) => entries.filter((e) => 'run' in e).map((e) => e.run);

const centreOf = async (page, id) => {
  const r = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().toJSON(), id);
  return [r.x + r.width / 2, r.y + r.height / 2];
};

// A hold that `ending` ended: one line step after another down from
// `from`, then the end of the move once, at the same position, when the
// first of the page's events came, and nothing after it.
function assertEndedByPage(entries, from, ending) {
  const at = entries.findIndex((e) => e.page && e.page !== 'pageshow');
  assert.ok(at >= 0, `${ending}: the page reported nothing`);
  const runs = runsOf(entries);
  const steps = runs.slice(0, -1);
  assert.ok(steps.length >= 2, `${ending}: the hold repeated before it ended`);
  assert.deepEqual(steps, steps.map((_, i) => from + 1 + i), `${ending}: one line step at a time`);
  assert.equal(runs.at(-1), steps.at(-1), `${ending}: the end of the move at the same position`);
  const end = entries.findLastIndex((e) => 'run' in e);
  assert.ok(Math.abs(end - at) === 1, `${ending}: the end of the move ran with the page's ${entries[at].page}, not later`);
}

const pressureLower = 'TrackBar2-lower';
const pressureStart = 124; // 100 Pa

describe('a hold ends with the page', () => {
  // Each of the page's events on its own, as the browser would send it.
  const events = [
    ['the page hidden', () => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.visibilityState;
    }],
    ['the window out of focus', () => window.dispatchEvent(new FocusEvent('blur'))],
    ['the page put away', () => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }))],
    ['the page frozen', () => document.dispatchEvent(new Event('freeze'))],
  ];
  for (const [name, send] of events) {
    test(`${name}: the repeat stops, the end of the move runs once, and letting go runs nothing`, async () => {
      const { page } = await openPage(phone);
      await startLog(page, 'TrackBar2');
      const finger = page.pointer(pointerKind);
      await finger.down(...(await centreOf(page, pressureLower)));
      await waitFor(page, () => window.log.filter((e) => 'run' in e).length >= 3, 'holding the button repeated nothing');
      await page.evaluate(send);
      await pause(600); // six repeats' time
      await finger.up();
      await pause(150);
      assertEndedByPage(await log(page), pressureStart, name);
      await page.close();
    });
  }

  test('another tab brought to the front (out of focus, then hidden): the repeat stops, the end of the move runs once, and letting go runs nothing', inChromium('bringing a tab to the front'), async () => {
    const { page } = await openPage(phone);
    await startLog(page, 'TrackBar2');
    const finger = page.pointer('touch');
    await finger.down(...(await centreOf(page, pressureLower)));
    await waitFor(page, () => window.log.filter((e) => 'run' in e).length >= 3, 'holding the button repeated nothing');
    const other = await page.raw.browser().newPage();
    await other.bringToFront();
    await pause(1500); // a hidden page's timers still fire, once a second
    await page.raw.bringToFront();
    await other.close();
    await pause(600);
    await finger.up();
    await pause(150);
    assertEndedByPage(await log(page), pressureStart, 'another tab in front');
    await page.close();
  });

  test('to another page and back (back/forward cache), the finger lifted there: nothing repeats, and the next tap is a tap', inChromium('the back/forward cache'), async () => {
    const page = await openUrl(`${server.url}${encodeURIComponent(pagePath.split('/').pop())}`, phone);
    await waitFor(page, () => window.tessaro?.ready === true, 'the page did not come up');
    const raw = page.raw;
    await startLog(page, 'TrackBar2');
    const cdp = await raw.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0 })) });
    const at = await centreOf(page, pressureLower);
    await touch('touchStart', [at]);
    await waitFor(page, () => window.log.filter((e) => 'run' in e).length >= 3, 'holding the button repeated nothing');
    await raw.goto(`${server.url}site/manifest.webmanifest`);
    await touch('touchEnd', []);
    await pause(300);
    await raw.goBack();
    await pause(1200);
    const entries = await log(page);
    assert.ok(entries.some((e) => e.page === 'pageshow' && e.persisted), 'the page came back from the back/forward cache');
    assertEndedByPage(entries, pressureStart, 'the back/forward cache');

    const before = runsOf(entries).at(-1);
    await touch('touchStart', [at]);
    await touch('touchEnd', []);
    await pause(150);
    assert.deepEqual(runsOf(await log(page)).slice(runsOf(entries).length), [before + 1, before + 1], 'one step and the end of the move');
    await cdp.detach();
    await page.close();
  });

  test('a second finger on a held button steps once and ends nothing; the hold lasts while either finger is down', inChromium('multi-touch'), async () => {
    const { page } = await openPage(phone);
    await startLog(page, 'TrackBar2');
    const cdp = await page.raw.createCDPSession();
    const [x, y] = await centreOf(page, pressureLower);
    const fingers = { first: [x, y, 0], second: [x + 6, y + 6, 1], third: [x - 6, y - 6, 2] };
    const send = (type, ...names) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: names.map((n) => fingers[n]).map(([px, py, id]) => ({ x: px, y: py, id })) });
    const runCount = () => page.evaluate(() => window.log.filter((e) => 'run' in e).length);

    await send('touchStart', 'first');
    await waitFor(page, () => window.log.filter((e) => 'run' in e).length >= 3, 'holding the button repeated nothing');
    await send('touchStart', 'first', 'second'); // a second finger taps the held button
    await pause(50);
    await send('touchEnd', 'second');
    let count = await runCount();
    await pause(450);
    assert.ok((await runCount()) >= count + 2, 'the first finger still holds: the repeat goes on');
    await send('touchStart', 'first', 'third'); // another finger comes down, and the first one lets go
    await send('touchEnd', 'first');
    count = await runCount();
    await pause(450);
    assert.ok((await runCount()) >= count + 2, 'the third finger holds on: the repeat goes on');
    await send('touchEnd', 'third');
    await pause(300);

    const entries = await log(page);
    const ids = entries.filter((e) => 'pointerdown' in e).map((e) => e.pointerdown);
    assert.equal(new Set(ids).size, 3, 'three fingers');
    // Each press steps at once; the hold's end is the last finger's.
    for (const id of ids) {
      const down = entries.findIndex((e) => e.pointerdown === id);
      assert.ok('run' in entries[down + 1], `finger ${id} stepped when it came down`);
    }
    const runs = runsOf(entries);
    const steps = runs.slice(0, -1);
    assert.deepEqual(steps, steps.map((_, i) => pressureStart + 1 + i), 'one line step at a time, none lost');
    assert.equal(runs.at(-1), steps.at(-1), 'the end of the move once, at the same position');
    const lastUp = entries.findLastIndex((e) => 'pointerup' in e);
    assert.equal(entries[lastUp].pointerup, ids[2], 'the third finger let go last');
    assert.deepEqual(entries.slice(lastUp + 1).filter((e) => 'run' in e).length, 1, 'the end of the move with the last finger');
    assert.equal(entries.slice(0, lastUp).filter((e) => 'run' in e).length, steps.length, 'no end of the move before it');
    await cdp.detach();
    await page.close();
  });
});

describe('at the ends of the ranges', () => {
  // Each slider moved to an end: the button towards it blocked, the other not.
  const ends = [
    ['99 % at the top', 'TrackBar1', 'minimum', 'TrackBar1-raise', 'TrackBar1-lower'],
    ['15 % at the bottom', 'TrackBar1', 'maximum', 'TrackBar1-lower', 'TrackBar1-raise'],
    ['715 Pa at the top', 'TrackBar2', 'minimum', 'TrackBar2-raise', 'TrackBar2-lower'],
    ['20 Pa at the bottom', 'TrackBar2', 'maximum', 'TrackBar2-lower', 'TrackBar2-raise'],
  ];
  const looks = (page, ids) =>
    page.evaluate(
      (list) =>
        list.map((id) => {
          const b = document.getElementById(id);
          const style = getComputedStyle(b);
          return { id, disabled: b.getAttribute('aria-disabled'), color: style.color, edge: style.borderTopColor, tabIndex: b.tabIndex, inert: b.disabled };
        }),
      ids,
    );

  test('the button towards the end shows the platform\'s disabled look and aria-disabled, stays in the tab order, and a tap or a key on it runs nothing', async () => {
    const { page } = await openPage(phone);
    const design = await page.evaluate(() => window.tessaro.design.trackBarLook);
    const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
    const finger = page.pointer(pointerKind);
    for (const [name, slider, end, blocked, free] of ends) {
      await page.evaluate((s, e) => {
        const d = window.tessaro.design.trackBars.find((t) => t.name === s);
        window.tessaro.slider(s).moveTo(d[e]);
      }, slider, end);
      const [b, f] = await looks(page, [blocked, free]);
      assert.deepEqual(b, { id: blocked, disabled: 'true', color: rgb(design.disabledText), edge: rgb(design.disabledEdge), tabIndex: 0, inert: false }, name);
      assert.equal(f.disabled, null, `${name}: ${free} can move`);
      assert.equal(f.color, 'rgb(0, 0, 0)', `${name}: ${free} looks as before`);
      assert.equal(f.edge, rgb(design.thumbEdge), `${name}: ${free} looks as before`);

      await startLog(page, slider);
      const position = await page.evaluate((s) => window.tessaro.slider(s).position, slider);
      await finger.down(...(await centreOf(page, blocked)));
      await pause(550); // held past the repeat's pause
      await finger.up();
      await page.evaluate((id) => document.getElementById(id).focus(), blocked);
      assert.equal(await page.evaluate(() => document.activeElement.id), blocked, `${name}: the blocked button takes the focus`);
      for (const key of activationKeys) await page.press(key);
      await page.evaluate((id) => document.getElementById(id).click(), blocked); // a screen reader's activation
      await pause(150);
      assert.deepEqual(runsOf(await log(page)), [], `${name}: a tap, a hold or a key on ${blocked} runs nothing`);
      assert.equal(await page.evaluate((s) => window.tessaro.slider(s).position, slider), position, name);

      // One step back from the end frees the button again.
      await finger.down(...(await centreOf(page, free)));
      await finger.up();
      await waitFor(page, () => window.log.filter((e) => 'run' in e).length >= 2, `${name}: ${free} ran nothing`);
      assert.deepEqual((await looks(page, [blocked]))[0].disabled, null, `${name}: ${blocked} can move again`);
    }
    await page.close();
  });

  test('held towards an end, a button steps up to it, stops there and ends the move when let go', async () => {
    const { page } = await openPage(phone);
    await page.evaluate(() => window.tessaro.slider('TrackBar2').moveTo(137)); // 35 Pa, three steps from the bottom
    await startLog(page, 'TrackBar2');
    const finger = page.pointer(pointerKind);
    await finger.down(...(await centreOf(page, pressureLower)));
    await waitFor(page, () => window.log.some((e) => e.run === 140), 'the hold did not reach the end');
    await pause(500); // five repeats' time at the end
    assert.deepEqual(runsOf(await log(page)), [138, 139, 140], 'the steps to the end, and nothing at it');
    await finger.up();
    await pause(150);
    assert.deepEqual(runsOf(await log(page)), [138, 139, 140, 140], 'the end of the move once, when let go');
    await page.close();
  });
});
