// The step buttons beside the sliders and the focus frame, in one browser
// engine (TESSARO_ENGINE), where the pointer is a finger and where it is a mouse.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { openPage, test, unless, waitFor } from './session.mjs';

// A touch screen large enough to show the window at more than its design size,
// and a desktop at the design size.
const tablet = { width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const desktop = { width: 957, height: 657, deviceScaleFactor: 1 };

const readOuts = (page) =>
  page.evaluate(() => ['Label2', 'Label4'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent));

// Records each run of a slider's change handling from here on: its position and when.
const recordRuns = (page, slider) =>
  page.evaluate((id) => {
    window.runs = [];
    window.recording?.abort();
    window.recording = new AbortController();
    const record = (e) => window.runs.push({ position: e.detail, at: performance.now() });
    document.getElementById(id).addEventListener('tessaro-change', record, { signal: window.recording.signal });
  }, slider);
const runs = (page) => page.evaluate(() => window.runs);

const centreOf = async (page, id) => {
  const r = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().toJSON(), id);
  return [r.x + r.width / 2, r.y + r.height / 2];
};

describe('step buttons', () => {
  test('a − and a + beside each slider, named in German, at least 44 × 44 px, only where the pointer is coarse', unless('coarsePointer'), async () => {
    const { page } = await openPage(tablet);
    const buttons = await page.evaluate(() =>
      [...document.querySelectorAll('.step-button')].map((b) => {
        const r = b.getBoundingClientRect();
        return [b.id, b.getAttribute('aria-label'), b.textContent, r.width >= 44 && r.height >= 44];
      }),
    );
    assert.deepEqual(buttons, [
      ['TrackBar1-raise', 'Lüfterstufe erhöhen', '+', true],
      ['TrackBar1-lower', 'Lüfterstufe verringern', '\u2212', true],
      ['TrackBar2-raise', 'Pressung erhöhen', '+', true],
      ['TrackBar2-lower', 'Pressung verringern', '\u2212', true],
    ]);
    await page.close();

    const { page: fine } = await openPage(desktop);
    const shown = await fine.evaluate(() => [...document.querySelectorAll('.step-button')].filter((b) => b.offsetWidth > 0));
    assert.deepEqual(shown, [], 'no step buttons for a mouse');
    await fine.close();
  });

  test('one tap is one line step, and the end of the tap runs the change handling once more', unless('touch', 'coarsePointer'), async () => {
    const { page } = await openPage(tablet);
    // Each tap from the state the previous row left, clear of the ends of the ranges.
    const rows = [
      ['TrackBar1-lower', '98%', '100Pa'],
      ['TrackBar1-raise', '99%', '100Pa'],
      ['TrackBar2-raise', '99%', '105Pa'],
      ['TrackBar2-lower', '99%', '100Pa'],
      ['TrackBar2-lower', '99%', '95Pa'],
    ];
    const finger = page.pointer('touch');
    for (const [button, ...shown] of rows) {
      const slider = button.replace(/-.*/, '');
      await recordRuns(page, slider);
      const before = await page.evaluate((s) => window.tessaro.slider(s).position, slider);
      await finger.down(...(await centreOf(page, button)));
      await finger.up();
      await waitFor(page, () => window.runs.length >= 2, `${button}: the end of the tap ran nothing`);
      const after = await page.evaluate((s) => window.tessaro.slider(s).position, slider);
      assert.ok(Math.abs(after - before) <= 1, `${button}: one step at most`);
      assert.deepEqual((await runs(page)).map((r) => r.position), [after, after], `${button}: the step, then the end`);
      assert.deepEqual(await readOuts(page), shown, button);
    }
    await page.close();
  });

  test('held, a button steps again after a pause and then steadily, until it is let go', unless('touch', 'coarsePointer'), async () => {
    const { page } = await openPage(tablet);
    await recordRuns(page, 'TrackBar2');
    const finger = page.pointer('touch');
    await finger.down(...(await centreOf(page, 'TrackBar2-lower')));
    await waitFor(page, () => window.runs.length >= 5, 'holding the button repeated nothing');
    await finger.up();
    await waitFor(page, () => window.runs.at(-1).position === window.runs.at(-2).position, 'no run at the end of the press');
    await new Promise((r) => setTimeout(r, 300)); // longer than a repeat: none comes after the end
    const seen = await runs(page);
    const steps = seen.slice(0, -1);
    assert.deepEqual(
      steps.map((r) => r.position),
      steps.map((_, i) => 124 + 1 + i),
      'one line step down each time',
    );
    const gaps = steps.slice(1).map((r, i) => r.at - steps[i].at);
    assert.ok(gaps[0] >= 395, `the first repeat after the pause, not after ${gaps[0]} ms`);
    for (const gap of gaps.slice(1)) assert.ok(gap >= 95, `then about ten a second, not ${gap} ms apart`);
    assert.equal(seen.at(-1).position, steps.at(-1).position, 'the end of the press runs at the same position');
    await page.close();
  });

  test('Enter or Space on a focused button steps once and ends the move', unless('coarsePointer'), async () => {
    const { page } = await openPage(tablet);
    await recordRuns(page, 'TrackBar2');
    await page.evaluate(() => document.getElementById('TrackBar2-raise').focus());
    await page.press('Enter');
    await page.press(' ');
    await waitFor(page, () => window.runs.length >= 4, 'the keys ran nothing');
    assert.deepEqual((await runs(page)).map((r) => r.position), [123, 123, 122, 122]);
    assert.deepEqual(await readOuts(page), ['99%', '110Pa']);
    await page.close();
  });
});

describe('focus frame', () => {
  const frame = (page) =>
    page.evaluate(() => {
      const focused = document.activeElement;
      return [focused.id, getComputedStyle(focused, '::before').borderTopStyle];
    });

  test('on a touch screen: none at load or after a touch, the dotted frame once a key is used', unless('touch', 'coarsePointer'), async () => {
    const { page } = await openPage(tablet);
    assert.deepEqual(await frame(page), ['TrackBar1', 'none'], 'at load');
    const finger = page.pointer('touch');
    const [x, y] = await centreOf(page, 'TrackBar2');
    await finger.down(x, y);
    await finger.up();
    assert.deepEqual(await frame(page), ['TrackBar2', 'none'], 'after a touch');
    await page.press('ArrowUp');
    assert.deepEqual(await frame(page), ['TrackBar2', 'dotted'], 'after a key');
    await page.close();
  });

  test('with a mouse: the frame at load and after a press, as in the window', unless('windowFocus'), async () => {
    const { page } = await openPage(desktop);
    assert.deepEqual(await frame(page), ['TrackBar1', 'dotted'], 'at load');
    const mouse = page.pointer('mouse');
    await mouse.down(...(await centreOf(page, 'TrackBar2')));
    await mouse.up();
    assert.deepEqual(await frame(page), ['TrackBar2', 'dotted'], 'after a press');
    await page.close();
  });
});
