// The page at every size a phone, a zoomed browser or a tablet gives it,
// read off the rendered page in one engine (TESSARO_ENGINE): one table of
// viewports, swept in one page by resizing it. At each: no text or control on
// another, no text cut or run past its box, nothing past the viewport's
// width, every text at least 14 px at 100 % (16 px by touch), every control a
// finger uses at least 44 × 44 px; on the phones of the first-screen rule the
// read-outs and both sliders without scrolling, and in landscape the chart
// too; a tablet by mouse in the window's arrangement. Then what a finger does where the page
// scrolls, and the safe-area insets of a phone with a notch.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { engineName, openPage, test, unless, waitFor } from './session.mjs';

const phone = (width, height, zoom = 1) => ({
  width: Math.round(width / zoom),
  height: Math.round(height / zoom),
  deviceScaleFactor: 3 * zoom,
  isMobile: true,
  hasTouch: true,
});

// A tablet worked with a mouse or touchpad: a fine pointer.
const byMouse = (width, height) => ({ width, height, deviceScaleFactor: 2, isMobile: false, hasTouch: false });

// What must be on the first screen without scrolling: in portrait the
// read-outs and both sliders, in landscape the chart with them.
const firstScreen = {
  portrait: ['Label2', 'Label4', 'Label9', 'TrackBar1', 'TrackBar2'],
  landscape: ['Label2', 'Label4', 'Label9', 'TrackBar1', 'TrackBar2', 'chart'],
};

// name, viewport, what else is asked of it: `firstScreen`, the ids that must
// be on the first screen; `form`, the arrangement ('window' or not).
// Portrait: every width 240–1024 in 16 px steps, the heights 480–1366 in turn;
// landscape: every height 280–600 in 16 px steps, about twice as wide; a
// 390 × 844 phone zoomed 100–400 %; first-screen phones from 320 × 568 and
// 568 × 320 upwards; tablets upright by touch and by mouse, each size by
// touch and then by mouse in turn, the pointer changing under the page.
const portraitHeights = [480, 568, 640, 740, 844, 915, 1024, 1366];
const sweep = [];
for (let width = 240, i = 0; width <= 1024; width += 16, ++i) {
  const height = Math.max(width + 1, portraitHeights[i % portraitHeights.length]);
  sweep.push([`${width} × ${height}`, phone(width, height), {}]);
}
for (let height = 280; height <= 600; height += 16) sweep.push([`${2 * height + 8} × ${height}`, phone(2 * height + 8, height), {}]);
for (const zoom of [1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4]) sweep.push([`390 × 844 at ${zoom * 100} %`, phone(390, 844, zoom), {}]);
for (const [width, height] of [
  [320, 568],
  [360, 640],
  [390, 844],
  [412, 915],
  [568, 320],
  [640, 360],
  [844, 390],
]) {
  sweep.push([`${width} × ${height}, first screen`, phone(width, height), { firstScreen: width > height ? firstScreen.landscape : firstScreen.portrait }]);
}
for (const [width, height, touchForm] of [
  [768, 1024, 'hand'],
  [768, 1366, 'hand'],
  [1024, 1366, 'window'], // the window at its design size: every control and text large enough for a finger
]) {
  sweep.push([`${width} × ${height} tablet by touch`, phone(width, height), { form: touchForm }]);
  sweep.push([`${width} × ${height} tablet by mouse`, byMouse(width, height), { form: 'window' }]);
}
const desktopZoomed = ['1280 × 1024 desktop at 400 %', { width: 320, height: 256, deviceScaleFactor: 4 }];

// Everything a person reads or touches, in CSS pixels, scrolled to the top:
// each text line's own box (several lines of one label are one piece), the
// controls, the thumbs' touch areas and the chart.
const measure = (page) =>
  page.evaluate(() => {
    window.scrollTo(0, 0);
    const root = document.documentElement;
    const rect = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height });
    const shown = (el) => el.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) && !el.closest('.spoken');
    const pieces = [];
    const texts = [];
    for (const el of document.querySelectorAll('.label')) {
      if (!shown(el)) continue;
      const range = document.createRange();
      const nodes = [...el.querySelectorAll('*'), el].flatMap((e) => [...e.childNodes]).filter((n) => n.nodeType === 3 && n.textContent.trim() && !n.parentElement.closest('.spoken'));
      for (const n of nodes) {
        // Word by word: a space that ends a wrapped line hangs past it, unseen.
        for (const word of n.textContent.matchAll(/\S+/g)) {
          range.setStart(n, word.index);
          range.setEnd(n, word.index + word[0].length);
          for (const r of range.getClientRects()) if (r.width > 0) pieces.push({ id: el.id, ...rect(r) });
        }
        let scale = 1; // what the transforms on the way make of its font size
        for (let a = n.parentElement; a; a = a.parentElement) {
          const style = getComputedStyle(a);
          if (style.transform !== 'none') scale *= new DOMMatrixReadOnly(style.transform).a;
        }
        texts.push({ id: el.id, text: n.textContent, size: parseFloat(getComputedStyle(n.parentElement).fontSize) * scale, clipped: el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).position === 'static' });
      }
    }
    const controls = [];
    const controlBoxes = [];
    for (const el of document.querySelectorAll('.track-bar, .step-button')) {
      if (!shown(el)) continue;
      pieces.push({ id: el.id, ...rect(el.getBoundingClientRect()) });
      controlBoxes.push({ id: `${el.id} itself`, ...rect(el.getBoundingClientRect()) });
      // A finger's target: the button, the track bar's grip, the thumb's touch area where it has one.
      const grip = el.querySelector('.grip');
      controls.push({ id: el.id, ...rect((grip ?? el).getBoundingClientRect()) });
      const thumb = el.querySelector('.thumb');
      const area = thumb && getComputedStyle(thumb, '::after');
      if (area?.content && area.content !== 'none') controls.push({ id: `${el.id} thumb`, width: parseFloat(area.width), height: parseFloat(area.height) });
    }
    const chart = document.getElementById('chart');
    pieces.push({ id: 'chart', ...rect(chart.getBoundingClientRect()) });
    return {
      form: root.dataset.phone ?? 'window',
      width: root.clientWidth,
      height: innerHeight,
      scrollWidth: root.scrollWidth,
      scrollHeight: root.scrollHeight,
      pieces,
      texts,
      controls,
      controlBoxes,
    };
  });

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// What is wrong at one viewport, in words; none where all is well. By
// touch every control itself (not only the strip round it that takes a
// finger) is a fingertip either way, and every text at least 16 px.
function faults(m, { zoomed, touch, firstScreen, form }) {
  const found = [];
  for (let i = 0; i < m.pieces.length; ++i) {
    const a = m.pieces[i];
    if (a.left < -0.5 || a.right > m.width + 0.5 || a.top < -0.5 || a.bottom > m.scrollHeight + 0.5) found.push(`${a.id} cut at ${Math.round(a.left)}..${Math.round(a.right)}`);
    for (let j = i + 1; j < m.pieces.length; ++j) {
      const b = m.pieces[j];
      if (a.id !== b.id && overlap(a, b)) found.push(`${a.id} on ${b.id}`);
    }
  }
  if (m.scrollWidth > m.width) found.push(`${m.scrollWidth} px wide in ${m.width}`);
  const smallestText = touch ? 16 : 14;
  for (const t of m.texts) {
    if (t.clipped) found.push(`"${t.text}" runs past its box`);
    if (!zoomed && t.size < smallestText - 0.01) found.push(`"${t.text}" at ${t.size} px`);
  }
  for (const c of touch ? [...m.controls, ...m.controlBoxes] : m.controls) {
    if (c.width < 43.99 || c.height < 43.99) found.push(`${c.id} ${c.width} × ${c.height}`);
  }
  if (form && (m.form === 'window') !== (form === 'window')) found.push(`the ${m.form} arrangement, not the ${form === 'window' ? 'window' : "hand's"}`);
  if (firstScreen) {
    for (const id of firstScreen) {
      const piece = m.pieces.filter((p) => p.id === id);
      if (piece.length === 0 || piece.some((p) => p.top < -0.5 || p.bottom > m.height + 0.5)) found.push(`${id} not on the first screen`);
    }
  }
  return found;
}

const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
// A change between touch and mouse reloads the page (the browser's mobile
// emulation is set at load), so the page is waited for as at its opening.
const resize = async (page, viewport) => {
  await page.setViewport(viewport);
  await waitFor(page, () => window.tessaro?.ready === true, 'the page did not come up after the resize');
  await settle(page);
};
// Where the test drives the browser over the Chrome DevTools Protocol.
const overCdp = (what) => (engineName === 'chromium' ? unless('touch') : { skip: `${what} over the Chrome DevTools Protocol` });

describe('reflow', () => {
  test('at every size and zoom, by touch and by mouse: nothing on another, nothing cut, no sideways scrolling, texts 14 px (by touch 16), fingers 44 px; the result, and in landscape the chart, on the first screen', unless('touch'), async () => {
    const { page } = await openPage(sweep[0][1]);
    const report = [];
    for (const [name, viewport, asked] of sweep) {
      await resize(page, viewport);
      const m = await measure(page);
      const zoomed = / at [1-9]\d* %/.test(name) && !name.endsWith('at 100 %');
      const found = faults(m, { zoomed, touch: viewport.hasTouch, ...asked });
      report.push(`${name}: ${m.form}, ${m.scrollHeight} px tall${found.length ? `: ${found.join('; ')}` : ''}`);
    }
    await page.close();
    const { page: desktop } = await openPage(desktopZoomed[1]);
    const m = await measure(desktop);
    report.push(`${desktopZoomed[0]}: ${m.form}, ${m.scrollHeight} px tall${faults(m, { zoomed: true }).map((f) => `: ${f}`).join('')}`);
    await desktop.close();
    if (process.env.TESSARO_REFLOW_REPORT) console.log(report.join('\n'));
    assert.deepEqual(report.filter((line) => line.split(': ').length > 2), [], 'faults');
  });
});

// The target flow's entry and note where the page sits at each size, in the
// viewport as it is (a headless browser shows no keyboard): the open entry and
// a refusal's message beside it, then the note of a proposal. Each whole on
// screen, its text neither cut nor under 14 px, the message off the entry and
// the note off the read-outs whose numbers it gives; a note that scrolls in
// itself only on a page zoomed far in. The note shown at one size is checked
// again at the next, placed anew as the viewport changed.
const entryPieces = (page) =>
  page.evaluate(() => {
    const v = window.visualViewport;
    const rect = (el) => el.getBoundingClientRect().toJSON();
    const piece = (el) =>
      !el.hidden && {
        id: el.className,
        ...rect(el),
        cut: el.scrollWidth > el.clientWidth + 1 || (el.scrollHeight > el.clientHeight + 1 && getComputedStyle(el).overflowY !== 'auto'),
        scrolls: el.scrollHeight > el.clientHeight + 1,
        size: parseFloat(getComputedStyle(el).fontSize),
      };
    return {
      view: { width: v.width, height: v.height },
      entry: piece(document.querySelector('.value-entry')),
      message: piece(document.getElementById('entry-message')),
      readOuts: ['Label2', 'Label4', 'Label9'].map((id) => ({ id, ...rect(document.getElementById(id)) })),
    };
  });

function entryFaults(m, { zoomed }) {
  const found = [];
  for (const p of [m.entry, m.message].filter(Boolean)) {
    if (p.left < -0.5 || p.top < -0.5 || p.right > m.view.width + 0.5 || p.bottom > m.view.height + 0.5) found.push(`${p.id} cut at ${Math.round(p.left)}..${Math.round(p.right)} × ${Math.round(p.top)}..${Math.round(p.bottom)}`);
    if (p.cut) found.push(`${p.id}: its text runs past its box`);
    if (p.scrolls && !zoomed) found.push(`${p.id} scrolls`); // only where a page zoomed far in leaves no room
    if (!zoomed && p.size < 13.99) found.push(`${p.id} at ${p.size} px`);
  }
  if (m.entry && m.message && overlap(m.entry, m.message)) found.push('the message on the entry');
  if (!m.entry && m.message) for (const r of m.readOuts) if (overlap(m.message, r)) found.push(`the note on ${r.id}`);
  return found;
}

describe('the target flow\'s entry and note at every size', () => {
  test('open with a refusal beside it, then the note of a proposal: on screen, not cut, off the entry and the read-outs', unless('touch'), async () => {
    const { page } = await openPage(sweep[0][1]);
    const report = [];
    for (const [name, viewport] of sweep) {
      await resize(page, viewport);
      const zoomed = / at [1-9]\d* %/.test(name) && !name.endsWith('at 100 %');
      // The note of the size before, placed anew for this one.
      const carried = await entryPieces(page);
      // From 99 % and 100 Pa each time, so every size shows the same texts.
      await page.evaluate(() => {
        for (const [id, p] of [['TrackBar1', 15], ['TrackBar2', 124]]) for (let i = 0; i < 2; ++i) window.tessaro.slider(id).moveTo(p);
        window.tessaro.entry.open('flow', false, 'fan_level');
      });
      for (const key of ['6', '0', '0', 'Enter']) await page.press(key);
      await settle(page);
      const refused = await entryPieces(page);
      await page.press('Escape');
      await page.evaluate(() => window.tessaro.entry.open('flow', false, 'fan_level'));
      for (const key of ['3', '0', '0', 'Enter']) await page.press(key);
      await settle(page);
      const noted = await entryPieces(page);
      const found = [];
      if (!refused.entry || !refused.message) found.push('no entry open with its message');
      if (noted.entry || !noted.message) found.push('no note after the proposal');
      found.push(...entryFaults(carried, { zoomed }).map((f) => `after the resize, ${f}`));
      found.push(...entryFaults(refused, { zoomed }), ...entryFaults(noted, { zoomed }));
      report.push(`${name}${found.length ? `: ${found.join('; ')}` : ''}`);
    }
    await page.close();
    if (process.env.TESSARO_REFLOW_REPORT) console.log(report.join('\n'));
    assert.deepEqual(report.filter((line) => line.includes(': ')), [], 'faults');
  });
});

// Where the page scrolls: a phone upright, the header and the chart taller than a screen.
describe('a finger where the page scrolls', () => {
  const upright = phone(360, 640);
  const state = (page) =>
    page.evaluate(() => ({
      scrolled: window.scrollY,
      values: ['TrackBar1', 'TrackBar2'].map((id) => document.getElementById(id).getAttribute('aria-valuenow')),
    }));
  const boxOf = (page, selector) => page.evaluate((s) => document.querySelector(s).getBoundingClientRect().toJSON(), selector);
  // A finger swiped 120 px up from (x, y).
  const swipe = async (page, x, y) => {
    const finger = page.pointer('touch');
    await finger.down(x, y);
    for (let i = 1; i <= 10; ++i) await finger.move(x, y - 12 * i);
    await finger.up();
    await settle(page);
  };

  test('a swipe up that starts on a track away from its thumb, a step button, a read-out, the chart or the header scrolls and sets nothing', unless('touch'), async () => {
    const { page } = await openPage(upright);
    const before = await state(page);
    assert.equal(before.scrolled, 0);
    for (const [what, selector, at] of [
      ['the pressure track, away from its thumb', '#TrackBar2', (r) => [r.left + r.width / 2, r.top + 30]],
      ['the fan level track, away from its thumb', '#TrackBar1', (r) => [r.left + r.width / 2, r.bottom - 30]],
      ['a + button', '#TrackBar2-raise', (r) => [r.left + r.width / 2, r.top + r.height / 2]],
      ['a − button', '#TrackBar1-lower', (r) => [r.left + r.width / 2, r.top + r.height / 2]],
      ['the flow read-out', '#Label9', (r) => [r.left + 10, r.top + r.height / 2]],
      ['the header', '#Label15', (r) => [r.left + 20, r.top + r.height / 2]],
    ]) {
      await page.evaluate(() => window.scrollTo(0, 0));
      await settle(page);
      const [x, y] = at(await boxOf(page, selector));
      await swipe(page, x, y);
      const after = await state(page);
      assert.ok(after.scrolled > 30, `${what}: scrolled ${after.scrolled} px`);
      assert.deepEqual(after.values, before.values, `${what}: no value changed`);
    }
    // The chart lies lower: from part of the way down.
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    await settle(page);
    const top = (await state(page)).scrolled;
    const chart = await boxOf(page, '#chart');
    await swipe(page, chart.left + chart.width / 2, chart.top + chart.height / 2);
    await page.evaluate(() => window.scrollTo(0, 0));
    assert.ok(top > 0 && (await state(page)).values.every((v, i) => v === before.values[i]), 'the chart: no value changed');
    await page.close();
  });

  test('a finger on the thumb drags it and the page stays; a tap on the track moves the thumb there', unless('touch'), async () => {
    const { page } = await openPage(upright);
    const finger = page.pointer('touch');
    const thumb = await boxOf(page, '#TrackBar2 .thumb');
    const x = thumb.left + thumb.width / 2;
    const y = thumb.top + thumb.height / 2;
    // 12 px off the thumb's centre, inside its touch area: the thumb keeps the hold.
    await finger.down(x + 12, y - 12);
    for (let i = 1; i <= 4; ++i) await finger.move(x + 12, y - 12 - 30 * i);
    await finger.up();
    await settle(page);
    const dragged = await state(page);
    assert.equal(dragged.scrolled, 0, 'the page stayed');
    const track = await boxOf(page, '#TrackBar2');
    const d = await page.evaluate(() => window.tessaro.design.trackBars.find((t) => t.name === 'TrackBar2'));
    const perPosition = (track.height - thumb.height) / (d.maximum - d.minimum);
    const moved = Math.round(120 / perPosition);
    assert.equal(await page.evaluate(() => window.tessaro.slider('TrackBar2').position), d.position - moved, 'the thumb followed the finger from where it held it');
    assert.notEqual(dragged.values[1], '100');

    await finger.down(track.left + track.width / 2, track.top + 10);
    await finger.up();
    await settle(page);
    assert.equal(await page.evaluate(() => window.tessaro.slider('TrackBar2').position), d.minimum, 'a tap at the top sets the highest pressure');
    await page.close();
  });
});

describe('safe areas', () => {
  test('with a notch and rounded corners (47 px insets each side), every text and control stays inside them, turned either way', overCdp('the insets are emulated'), async () => {
    for (const [viewport, insets] of [
      [phone(844, 390), { left: 47, right: 47, top: 0, bottom: 21 }],
      [phone(390, 844), { left: 0, right: 0, top: 47, bottom: 34 }],
    ]) {
      const { page } = await openPage(viewport);
      const cdp = await page.raw.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      await settle(page);
      await page.evaluate(() => window.dispatchEvent(new Event('resize')));
      await settle(page);
      const m = await measure(page);
      for (const p of m.pieces) {
        assert.ok(p.left >= insets.left - 0.5 && p.right <= m.width - insets.right + 0.5, `${p.id} at ${p.left}..${p.right} of ${m.width}`);
        assert.ok(p.top >= insets.top - 0.5, `${p.id} at ${p.top}`);
      }
      assert.deepEqual(faults(m, { touch: true, firstScreen: viewport.width > viewport.height ? firstScreen.landscape : firstScreen.portrait }), []);
      assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).overscrollBehaviorY), 'none', 'no pull-to-refresh');
      await cdp.detach();
      await page.close();
    }
  });
});
