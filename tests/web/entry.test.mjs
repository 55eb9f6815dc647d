// Typed values over the read-outs, in one browser engine (TESSARO_ENGINE): by
// a click, by a tap on a phone, and by Enter on a focused slider.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { canvasPixels } from './reference.mjs';
import { openPage, test, unless, waitFor } from './session.mjs';

const desktop = { width: 957, height: 657, deviceScaleFactor: 1 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Where the engine never gives its window the system focus, the page's focus is still `document.activeElement`.
const focusKnown = !unless('windowFocus').skip;

const shown = (page) =>
  page.evaluate(() => ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent));

const entryState = (page) =>
  page.evaluate(() => {
    const box = document.querySelector('.value-entry');
    const input = box.querySelector('input');
    const message = document.getElementById('entry-message');
    return {
      open: !box.hidden,
      value: input.value,
      selected: input.selectionStart === 0 && input.selectionEnd === input.value.length,
      focused: document.activeElement === input,
      name: input.getAttribute('aria-label'),
      message: message.hidden ? null : message.textContent,
      messageRole: message.getAttribute('role'),
      active: document.activeElement.id,
    };
  });

const centreOf = async (page, id) => {
  const r = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().toJSON(), id);
  return [r.x + r.width / 2, r.y + r.height / 2];
};

const click = async (page, id, kind = 'mouse', holdMs = 0) => {
  const pointer = page.pointer(kind);
  await pointer.down(...(await centreOf(page, id)));
  await new Promise((r) => setTimeout(r, holdMs));
  await pointer.up();
  await waitFor(page, () => !document.querySelector('.value-entry').hidden, `${id}: no entry opened`);
};

const type = async (page, text) => {
  for (const c of text) await page.press(c);
};

// The read-outs and the chart's pixels after `keys` on a slider of a fresh page.
async function byKeys(viewport, slider, keys) {
  const { page } = await openPage(viewport);
  await page.evaluate((id) => window.tessaro.slider(id).focus(true), slider);
  for (const key of keys) await page.press(key);
  const result = { texts: await shown(page), chart: await canvasPixels(page) };
  await page.close();
  return result;
}

describe('typed values', () => {
  test('a click on the pressure read-out opens the entry over it; 135 shows what 135 Pa by keys shows', async () => {
    const keys = await byKeys(desktop, 'TrackBar2', Array(7).fill('ArrowUp')); // first: one page at a time
    const { page, errors } = await openPage(desktop);
    await click(page, 'Label4');
    const opened = await entryState(page);
    assert.deepEqual(
      [opened.open, opened.value, opened.selected, opened.name, opened.message, opened.messageRole],
      [true, '100', true, 'Pressung in Pa eingeben', null, 'alert'],
    );
    if (focusKnown) assert.ok(opened.focused, 'the entry has the focus');
    const overlap = await page.evaluate(() => {
      const a = document.querySelector('.value-entry').getBoundingClientRect();
      const b = document.getElementById('Label4').getBoundingClientRect();
      return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    });
    assert.ok(overlap, 'the entry lies over the read-out');
    const keypad = await page.evaluate(() => {
      const input = document.querySelector('.value-entry input');
      return [input.getAttribute('inputmode'), input.getAttribute('enterkeyhint')];
    });
    assert.deepEqual(keypad, ['decimal', 'done']);

    await type(page, '135');
    await page.press('Enter');
    const after = await entryState(page);
    assert.equal(after.open, false);
    assert.equal(after.message, null, 'a value on a step says nothing');
    if (focusKnown) assert.equal(after.active, 'TrackBar2', 'the focus is back on the slider');
    const texts = await shown(page);
    assert.deepEqual(texts.slice(0, 2), ['99%', '135Pa']);
    assert.deepEqual(texts, keys.texts);
    assert.ok((await canvasPixels(page)).pixels.equals(keys.chart.pixels), 'the chart as after the same value by keys');
    assert.deepEqual(errors ?? [], []);
    await page.close();
  });

  test('Enter on a focused slider opens it; 900, abc and nothing change nothing and say why; 137 is rounded; Escape', async () => {
    const { page } = await openPage(desktop);
    const before = await shown(page);
    const chartBefore = await canvasPixels(page);
    await page.evaluate(() => window.tessaro.slider('TrackBar2').focus(true));
    await page.press('Enter');
    assert.equal((await entryState(page)).open, true);
    const allowed = '20 bis 715 Pa, in Schritten von 5 Pa';
    for (const [typed, message] of [
      ['900', `Außerhalb des Bereichs. Möglich sind ${allowed}`],
      ['abc', `Keine Zahl. Möglich sind ${allowed}`],
      [' ', `Bitte einen Wert eingeben: ${allowed}`],
    ]) {
      await type(page, typed);
      await page.press('Enter');
      const state = await entryState(page);
      assert.deepEqual([state.open, state.value, state.selected, state.message], [true, typed, true, message], typed);
      assert.deepEqual(await shown(page), before, `${typed}: the read-outs as they were`);
    }
    assert.ok((await canvasPixels(page)).pixels.equals(chartBefore.pixels), 'the chart as it was');

    await type(page, '137');
    await page.press('Enter');
    let state = await entryState(page);
    assert.deepEqual([state.open, state.message], [false, 'Auf 135 Pa gerundet']);
    assert.equal((await shown(page))[1], '135Pa');

    await page.evaluate(() => window.tessaro.slider('TrackBar1').focus(true));
    await page.press('Enter');
    state = await entryState(page);
    assert.deepEqual([state.open, state.name, state.value, state.message], [true, 'Lüfterstufe in % eingeben', '99', null]);
    await type(page, '50');
    await page.press('Escape');
    state = await entryState(page);
    assert.equal(state.open, false);
    if (focusKnown) assert.equal(state.active, 'TrackBar1');
    assert.deepEqual((await shown(page)).slice(0, 2), ['99%', '135Pa'], 'Escape changes nothing');
    await page.close();
  });

  test('a slow tap on the fan level read-out on a phone: the entry on screen, 62,4 % rounded, the flow in sight after', unless('touch'), async () => {
    const { page } = await openPage(phone);
    await click(page, 'Label2', 'touch', 800); // longer than a browser waits for a tap's click
    const opened = await entryState(page);
    assert.deepEqual([opened.open, opened.value, opened.name], [true, '99', 'Lüfterstufe in % eingeben']);
    const onScreen = await page.evaluate(() => {
      const r = document.querySelector('.value-entry').getBoundingClientRect();
      const v = window.visualViewport;
      return r.top >= 0 && r.left >= 0 && r.bottom <= v.height && r.right <= v.width;
    });
    assert.ok(onScreen, 'the entry inside the visual viewport');
    await type(page, '62,4 %');
    await page.press('Enter');
    const state = await entryState(page);
    assert.deepEqual([state.open, state.message], [false, 'Auf 62 % gerundet']);
    assert.equal((await shown(page))[0], '62%');
    const flowInSight = await page.evaluate(() => {
      const r = document.getElementById('Label9').getBoundingClientRect();
      return r.top >= 0 && r.bottom <= window.visualViewport.height;
    });
    assert.ok(flowInSight, 'the flow read-out in sight');
    await page.close();
  });
});
