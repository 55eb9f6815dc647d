// Typed values over the read-outs, in one browser engine (TESSARO_ENGINE): by
// a click, by a tap on a phone, and by Enter on a focused slider.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { canvasPixels, referenceProposal } from './reference.mjs';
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
      description: input.getAttribute('aria-description'),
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

// What the page's announcer says now.
const heardNow = (page) => page.evaluate(() => document.getElementById('announcer').textContent.trim());

const type = async (page, text) => {
  for (const c of text) await page.press(c);
};

// The read-outs and the chart's pixels after `keys` on a slider of a fresh page;
// `more`: keys on another slider after them, [slider, keys].
async function byKeys(viewport, slider, keys, ...more) {
  const { page } = await openPage(viewport);
  for (const [id, presses] of [[slider, keys], ...more]) {
    await page.evaluate((i) => window.tessaro.slider(i).focus(true), id);
    for (const key of presses) await page.press(key);
  }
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
      [true, '100', true, 'Pressung in Pascal eingeben', null, null], // its messages are heard in words, through the announcer
    );
    assert.equal(opened.description, '20 bis 715 Pascal, in Schritten von 5 Pascal', 'what it takes, heard in words');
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
    const allowed = '20 bis 715\u00a0Pa, in Schritten von 5\u00a0Pa'; // each number and its unit on one line
    for (const [typed, message] of [
      ['900', `Außerhalb des Bereichs. Möglich sind ${allowed}`],
      ['abc', `Keine Zahl. Möglich sind ${allowed}`],
      [' ', `Bitte einen Wert eingeben: ${allowed}`],
    ]) {
      await type(page, typed);
      await page.press('Enter');
      const state = await entryState(page);
      assert.deepEqual([state.open, state.value, state.selected, state.message], [true, typed, true, message], typed);
      assert.equal(await heardNow(page), message.replaceAll('\u00a0Pa', ' Pascal').replace(':', ','), `${typed}: heard in words`);
      assert.deepEqual(await shown(page), before, `${typed}: the read-outs as they were`);
    }
    assert.ok((await canvasPixels(page)).pixels.equals(chartBefore.pixels), 'the chart as it was');

    await type(page, '137');
    await page.press('Enter');
    let state = await entryState(page);
    assert.deepEqual([state.open, state.message], [false, 'Auf 135\u00a0Pa gerundet']);
    assert.ok((await heardNow(page)).startsWith('Auf 135 Pascal gerundet, Volumenstrom'), await heardNow(page));
    assert.equal((await shown(page))[1], '135Pa');

    await page.evaluate(() => window.tessaro.slider('TrackBar1').focus(true));
    await page.press('Enter');
    state = await entryState(page);
    assert.deepEqual([state.open, state.name, state.value, state.message], [true, 'Lüfterstufe in Prozent eingeben', '99', null]);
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
    assert.deepEqual([opened.open, opened.value, opened.name], [true, '99', 'Lüfterstufe in Prozent eingeben']);
    const onScreen = await page.evaluate(() => {
      const r = document.querySelector('.value-entry').getBoundingClientRect();
      const v = window.visualViewport;
      return r.top >= 0 && r.left >= 0 && r.bottom <= v.height && r.right <= v.width;
    });
    assert.ok(onScreen, 'the entry inside the visual viewport');
    await type(page, '62,4 %');
    await page.press('Enter');
    const state = await entryState(page);
    assert.deepEqual([state.open, state.message], [false, 'Auf 62\u00a0% gerundet']);
    assert.equal((await shown(page))[0], '62%');
    const flowInSight = await page.evaluate(() => {
      const r = document.getElementById('Label9').getBoundingClientRect();
      return r.top >= 0 && r.bottom <= window.visualViewport.height;
    });
    assert.ok(flowInSight, 'the flow read-out in sight');
    await page.close();
  });
});

// The target flow over the flow read-out: the page against the desktop build
// of the same controller, and against the same positions set by keys.
describe('a target flow', () => {

  test('a click on the flow read-out, 300: both sliders as by keys, the note under the flow, heard with the new flow', async () => {
    // 99 % and 100 Pa at the start: positions 15 and 124.
    const want = referenceProposal(15, 124, '300');
    assert.deepEqual(want.positions, [53, 137]);
    const keys = await byKeys(desktop, 'TrackBar1', Array(53 - 15).fill('ArrowDown'), ['TrackBar2', Array(137 - 124).fill('ArrowDown')]);
    const { page, errors } = await openPage(desktop);
    await click(page, 'Label9');
    const opened = await entryState(page);
    assert.deepEqual(
      [opened.open, opened.value, opened.selected, opened.name, opened.message],
      [true, '495', true, 'Soll-Volumenstrom in Kubikmeter pro Stunde eingeben', null],
    );
    assert.equal(opened.description, 'ein Volumenstrom über 0 Kubikmeter pro Stunde', 'what it takes, heard in words');
    await type(page, '300');
    await page.press('Enter');
    const after = await entryState(page);
    assert.equal(after.open, false);
    if (focusKnown) assert.equal(after.active, 'TrackBar1', 'the focus on the fan-level slider');
    const texts = await shown(page);
    assert.deepEqual(texts.slice(0, 2), ['61%', '35Pa']);
    assert.deepEqual(texts, keys.texts);
    assert.ok((await canvasPixels(page)).pixels.equals(keys.chart.pixels), 'the chart as after the same moves by keys');
    assert.equal(after.message, want.note);
    const place = await page.evaluate(() => {
      const m = document.getElementById('entry-message').getBoundingClientRect();
      const f = document.getElementById('Label9').getBoundingClientRect();
      return { inside: m.left >= 0 && m.top >= 0 && m.right <= innerWidth && m.bottom <= innerHeight, onFlow: m.left < f.right && f.left < m.right && m.top < f.bottom && f.top < m.bottom };
    });
    assert.deepEqual(place, { inside: true, onFlow: false }, 'the note on screen, off the flow');
    assert.ok((await heardNow(page)).startsWith(`${want.spokenNote}, Volumenstrom`), await heardNow(page));
    assert.equal(await page.evaluate(() => document.getElementById('entry-message').getAttribute('aria-hidden')), 'true', 'heard once, in words');

    // The note stays until a slider moves.
    await new Promise((r) => setTimeout(r, 5500));
    assert.equal((await entryState(page)).message, want.note, 'longer than a rounded value\'s note');
    await page.evaluate(() => window.tessaro.slider('TrackBar2').focus(true));
    await page.press('ArrowUp');
    assert.equal((await entryState(page)).message, null, 'gone with the next move');
    assert.deepEqual(errors ?? [], []);
    await page.close();
  });

  test('V on either slider opens it; 600, abc and no operating point change nothing and say why', async () => {
    const { page } = await openPage(desktop);
    for (const [slider, role] of [['TrackBar2', 'pressure'], ['TrackBar1', 'fan_level']]) {
      await page.evaluate((id) => window.tessaro.slider(id).focus(true), slider);
      await page.press('v');
      const state = await entryState(page);
      assert.deepEqual([state.open, state.value, state.name], [true, '495', 'Soll-Volumenstrom in Kubikmeter pro Stunde eingeben'], slider);
      await page.press('Escape');
      if (focusKnown) assert.equal((await entryState(page)).active, slider, `${role}: back to the slider`);
    }
    const before = await shown(page);
    const chartBefore = await canvasPixels(page);
    await page.press('v');
    for (const typed of ['600', 'abc', '0']) {
      const want = referenceProposal(15, 124, typed);
      assert.equal(want.positions, null);
      await type(page, typed);
      await page.press('Enter');
      const state = await entryState(page);
      assert.deepEqual([state.open, state.value, state.selected, state.message], [true, typed, true, want.note], typed);
      assert.equal(await heardNow(page), want.spokenNote, `${typed}: heard in words`);
      assert.deepEqual(await shown(page), before, `${typed}: the read-outs as they were`);
    }
    assert.ok((await canvasPixels(page)).pixels.equals(chartBefore.pixels), 'the chart as it was');
    await page.press('Escape');

    // 15 % at 100 Pa: no operating point to start from.
    await page.press('End');
    const at15 = await shown(page);
    const chartAt15 = await canvasPixels(page);
    const want = referenceProposal(99, 124, '300');
    assert.equal(want.positions, null);
    await page.press('v');
    await type(page, '300');
    await page.press('Enter');
    const state = await entryState(page);
    assert.deepEqual([state.open, state.message], [true, want.note]);
    assert.equal(await heardNow(page), want.spokenNote);
    assert.deepEqual(await shown(page), at15);
    assert.ok((await canvasPixels(page)).pixels.equals(chartAt15.pixels), 'the chart as it was at 15 %');
    await page.close();
  });

  test('a tap on the flow read-out on a phone: the keypad, 100 m³/h at 99 % and 20 Pa, below the pressure slider\'s range', unless('touch'), async () => {
    const { page } = await openPage(phone);
    await page.evaluate(() => window.tessaro.slider('TrackBar2').moveTo(140)); // 20 Pa
    await page.evaluate(() => window.tessaro.slider('TrackBar2').moveTo(140));
    await click(page, 'Label9', 'touch');
    const opened = await entryState(page);
    assert.deepEqual([opened.open, opened.value], [true, '541']);
    await type(page, '100');
    await page.press('Enter');
    const want = referenceProposal(15, 140, '100');
    const state = await entryState(page);
    assert.deepEqual([state.open, state.message], [false, want.note]);
    assert.match(want.note, /beginnt bei 20\u00a0Pa/);
    assert.deepEqual((await shown(page)).slice(0, 2), [`${114 - want.positions[0]}%`, '20Pa']);
    const onScreen = await page.evaluate(() => {
      const r = document.getElementById('entry-message').getBoundingClientRect();
      const v = window.visualViewport;
      return r.top >= 0 && r.left >= 0 && r.bottom <= v.height && r.right <= v.width;
    });
    assert.ok(onScreen, 'the note inside the visual viewport');
    await page.close();
  });
});
