// The page on phones in the hand (touch, three device pixels per CSS pixel),
// measured on the rendered page in CSS pixels: what can be read, what a
// finger can hit, what is on the first screen; the chart against the raster
// canvas of the desktop build at the phone's density; a turn of the phone;
// and browser zoom, which enlarges the text.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before, describe } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchEngine } from './engines.mjs';
import { canvasPixels, countDiffering, moveBothSliders, referenceChart } from './reference.mjs';
import { closeQuietly, restartingTest } from './restart.mjs';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const pageUrl = pathToFileURL(pagePath).href;

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const phones = [
  ['360 × 640 portrait', phone(360, 640)],
  ['390 × 844 portrait', phone(390, 844)],
  ['412 × 915 portrait', phone(412, 915)],
  ['640 × 360 landscape', phone(640, 360)],
  ['844 × 390 landscape', phone(844, 390)],
];
const readOutIds = ['Label2', 'Label4', 'Label9'];

let engine;
// Each check repeated once in a fresh Chromium where Chromium died under it.
const test = restartingTest({
  label: 'Chromium',
  died: async () => (engine ? engine.died() : null),
  async restart() {
    await closeQuietly(engine);
    engine = await launchEngine('chromium');
  },
});
before(async () => {
  engine = await launchEngine('chromium');
});
after(async () => {
  await engine?.close();
});

async function openPage(viewport) {
  const page = await engine.open(pageUrl, viewport);
  const end = Date.now() + 10000;
  while (!(await page.evaluate(() => window.tessaro?.ready === true))) {
    if (Date.now() > end) throw new Error(`the page did not come up: ${page.errors.join('; ')}`);
    await new Promise((r) => setTimeout(r, 25));
  }
  return page;
}
const nextFrame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(true))));

// What is on the screen, scrolled to the top: every visible text with its
// size as shown, the controls a finger operates, the labels and the chart.
const measure = (page) =>
  page.evaluate(() => {
    window.scrollTo(0, 0);
    const root = document.documentElement;
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { id: el.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const shown = (el) => el.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) && !el.closest('.spoken');
    const texts = [];
    for (const el of document.body.querySelectorAll('*')) {
      if (!shown(el) || ['SCRIPT', 'STYLE', 'NOSCRIPT'].includes(el.tagName)) continue;
      const own = [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      if (own.length === 0) continue;
      let scale = 1; // what the transforms on the way make of its font size
      for (let a = el; a; a = a.parentElement) {
        const style = getComputedStyle(a);
        if (style.transform !== 'none') scale *= new DOMMatrixReadOnly(style.transform).a;
        if (style.scale !== 'none') scale *= parseFloat(style.scale);
      }
      texts.push({
        id: el.id || el.parentElement.id,
        text: own.map((n) => n.textContent).join(''),
        size: parseFloat(getComputedStyle(el).fontSize) * scale,
        clipped: el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).display === 'block',
      });
    }
    return {
      arrangement: root.dataset.arrangement ?? 'window',
      viewport: { width: root.clientWidth, height: innerHeight },
      scrollWidth: root.scrollWidth,
      scrollHeight: root.scrollHeight,
      texts,
      controls: [...document.querySelectorAll('.track-bar, .step-button')].filter(shown).map(box),
      labels: [...document.querySelectorAll('.label')].filter(shown).map(box),
      chart: box(document.getElementById('chart')),
      region: window.tessaro.design.chartRegion,
    };
  });

const overlapping = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const within = (b, m) => b.left >= -0.5 && b.right <= m.viewport.width + 0.5 && b.top >= -0.5 && b.bottom <= m.scrollHeight + 0.5;
const byId = (m, id) => [...m.controls, ...m.labels, m.chart].find((b) => b.id === id);

describe('the phone arrangement', () => {
  for (const [name, viewport] of phones) {
    test(`${name}: text at least 14 px and read-outs 28 px, fingers' targets 44 px and apart, nothing cut off, the tool on the first screen`, async () => {
      const page = await openPage(viewport);
      const m = await measure(page);
      assert.equal(m.arrangement, 'phone');
      assert.deepEqual(m.viewport, { width: viewport.width, height: viewport.height });

      for (const t of m.texts) assert.ok(t.size >= 14, `"${t.text}" is ${t.size} px`);
      for (const id of readOutIds) {
        const t = m.texts.find((x) => x.id === id);
        assert.ok(t && t.size >= 28, `read-out ${id} is ${t?.size} px`);
      }
      assert.deepEqual(
        m.texts.filter((t) => t.clipped).map((t) => t.text),
        [],
        'no text runs past its box',
      );

      // Both sliders and the step buttons beside them, each a finger's size.
      assert.deepEqual(m.controls.map((c) => c.id).sort(), ['TrackBar1', 'TrackBar1-lower', 'TrackBar1-raise', 'TrackBar2', 'TrackBar2-lower', 'TrackBar2-raise']);
      for (const c of m.controls) assert.ok(c.width >= 44 && c.height >= 44, `${c.id} is ${c.width} × ${c.height}`);
      const boxes = [...m.controls, ...m.labels, m.chart];
      for (let i = 0; i < boxes.length; ++i) {
        assert.ok(within(boxes[i], m), `${boxes[i].id} is cut off`);
        for (let j = i + 1; j < boxes.length; ++j) assert.ok(!overlapping(boxes[i], boxes[j]), `${boxes[i].id} and ${boxes[j].id} overlap`);
      }
      assert.ok(m.scrollWidth <= m.viewport.width, `no sideways scrolling: ${m.scrollWidth} px wide`);

      const chart = m.chart;
      assert.ok(Math.abs(chart.width / chart.height - m.region.width / m.region.height) < 0.01, "the chart in the design's proportions");
      const portrait = viewport.height > viewport.width;
      if (portrait) assert.ok(chart.width >= 0.9 * viewport.width, `the chart ${chart.width} px wide`);
      assert.ok(chart.height <= viewport.height, 'the chart seen whole on a screen');

      // The result and what sets it on the first screen; the chart there too
      // where it leaves the sliders long enough, else scrolled to below them.
      for (const id of ['TrackBar1', 'TrackBar2', ...readOutIds]) assert.ok(byId(m, id).bottom <= viewport.height, `${id} on the first screen`);
      if (chart.top >= viewport.height) assert.ok(chart.top >= byId(m, 'TrackBar1').bottom, 'the chart below the sliders');
      await page.close();
    });
  }

  test('the reading order is title, instructions, fan level, pressure, flow; the sliders keep their sides and their highest value at the top', async () => {
    for (const [name, viewport] of [phones[1], phones[4]]) {
      const page = await openPage(viewport);
      const m = await measure(page);
      const order = ['Label14', 'Label15', 'Label16', 'Label17', 'Label2', 'Label4', 'Label9'];
      // Top to bottom; on a phone on its side the read-outs stand in a column of their own, right of the header.
      const inColumns = viewport.width > viewport.height ? [order.slice(0, 4), order.slice(4)] : [order];
      for (const column of inColumns) {
        const tops = column.map((id) => byId(m, id).top);
        assert.deepEqual(tops, [...tops].sort((a, b) => a - b), `${name}: top to bottom`);
      }
      if (inColumns.length > 1) assert.ok(byId(m, 'Label2').left > byId(m, 'Label14').right, `${name}: the read-outs right of the header`);
      const read = await page.evaluate((ids) => [...document.querySelectorAll('.label')].map((e) => e.id).filter((id) => ids.includes(id)), order);
      assert.deepEqual(read, order, `${name}: in that order for a screen reader`);
      assert.ok(byId(m, 'TrackBar2').right < byId(m, 'TrackBar1').left, `${name}: pressure on the left, fan level on the right`);
      for (const slider of ['TrackBar1', 'TrackBar2']) {
        const [track, raise, lower] = [slider, `${slider}-raise`, `${slider}-lower`].map((id) => byId(m, id));
        assert.ok(raise.top <= track.top + 0.5 && raise.bottom <= lower.top, `${name}: + at the top end of ${slider}`);
        assert.ok(lower.bottom >= track.bottom - 0.5, `${name}: − at the bottom end of ${slider}`);
      }
      // A finger at the top of the fan-level slider sets the highest level.
      const top = byId(m, 'TrackBar1');
      const finger = page.pointer('touch');
      await finger.down(top.left + top.width / 2, top.top + 2);
      await finger.up();
      assert.equal(await page.evaluate(() => document.querySelector('#Label2 [aria-hidden]').textContent), '99%');
      await page.close();
    }
  });

  test('the chart equals the raster canvas of the desktop build at the phone\'s density, on the canvas and on screen', async () => {
    const page = await openPage(phones[1][1]);
    for (const [fan, pressure] of [
      [15, 124],
      [64, 90],
    ]) {
      await moveBothSliders(page, fan, pressure);
      const ratio = Number(await page.evaluate(() => document.body.dataset.chartRatio));
      assert.ok(ratio > 1.9, `drawn at ${ratio} device pixels per design pixel`);
      const expected = referenceChart(fan, pressure, ratio);
      const drawn = await canvasPixels(page);
      assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height]);
      assert.equal(countDiffering(drawn.pixels, expected.pixels), 0, `${fan}/${pressure} on the canvas`);
      await nextFrame(page);
      const box = (await measure(page)).chart;
      assert.deepEqual([box.width, box.height].map((v) => Math.round(v * 3)), [expected.width, expected.height], 'one canvas pixel per device pixel');
    }
    await page.close();
  });

  test('a turn to landscape and back keeps the positions, the read-outs and the focus, and draws the chart at its new size', async () => {
    const [, portrait] = phones[1];
    const page = await openPage(portrait);
    await page.press('End'); // the fan-level slider, focused at start, to 15 %
    await page.evaluate(() => document.getElementById('TrackBar2').focus());
    await page.press('PageUp'); // the pressure slider two steps up
    const state = () =>
      page.evaluate((ids) => ({
        positions: ['TrackBar1', 'TrackBar2'].map((n) => window.tessaro.slider(n).position),
        readOuts: ids.map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent),
        focus: document.activeElement.id,
      }), readOutIds);
    const before = await state();
    assert.deepEqual(before, { positions: [99, 122], readOuts: ['15%', '110Pa', '-263m3/h'], focus: 'TrackBar2' });
    for (const viewport of [{ ...portrait, width: portrait.height, height: portrait.width }, portrait]) {
      await page.setViewport(viewport);
      await nextFrame(page);
      assert.deepEqual(await state(), before);
      const ratio = Number(await page.evaluate(() => document.body.dataset.chartRatio));
      const expected = referenceChart(99, 122, ratio);
      assert.equal(countDiffering((await canvasPixels(page)).pixels, expected.pixels), 0, `the chart at ${ratio}`);
    }
    await page.close();
  });
});

describe('zoom', () => {
  // Zoom at z makes the viewport z times narrower in CSS pixels and the
  // device pixels per CSS pixel z times more.
  const zoomed = (v, z) => ({ ...v, width: Math.round(v.width / z), height: Math.round(v.height / z), deviceScaleFactor: v.deviceScaleFactor * z });
  const textSizes = async (viewport) => {
    const page = await openPage(viewport);
    const m = await measure(page);
    await page.close();
    return { m, sizes: Object.fromEntries(m.texts.map((t) => [t.id, t.size * viewport.deviceScaleFactor])) };
  };

  test('at 200 % every text is twice as large on the screen, and nothing is lost', async () => {
    const window = { width: 1280, height: 800, deviceScaleFactor: 1 };
    for (const [name, viewport, arrangements] of [
      ['a narrow browser window', { width: 700, height: 1000, deviceScaleFactor: 1 }, ['phone', 'phone']],
      ['a 1280 × 800 browser window', window, ['window', 'phone']],
    ]) {
      const plain = await textSizes(viewport);
      const twice = await textSizes(zoomed(viewport, 2));
      assert.deepEqual([plain.m.arrangement, twice.m.arrangement], arrangements, name);
      for (const [id, size] of Object.entries(plain.sizes)) {
        assert.ok(id in twice.sizes, `${name}: ${id} still there`);
        assert.ok(twice.sizes[id] >= 2 * size - 0.01, `${name}: ${id} from ${size} to ${twice.sizes[id]} device pixels`);
      }
      assert.ok(twice.m.scrollWidth <= twice.m.viewport.width, `${name}: no sideways scrolling at 200 %`);
    }
  });

  test('at 320 CSS px wide (400 % of 1280) the page scrolls one way only and every control is whole', async () => {
    const { m } = await textSizes(zoomed({ width: 1280, height: 800, deviceScaleFactor: 1 }, 4));
    assert.equal(m.viewport.width, 320);
    assert.ok(m.scrollWidth <= 320, `${m.scrollWidth} px wide`);
    for (const c of m.controls) assert.ok(within(c, m) && c.width >= 44 && c.height >= 44, `${c.id}`);
    for (const l of m.labels) assert.ok(within(l, m), `${l.id}`);
  });
});
