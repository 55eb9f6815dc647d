// The web edition in one browser engine (TESSARO_ENGINE: chromium, firefox or
// webkit), opened from disk, against what the desktop build of the same C++
// shows (web_reference). A check the engine cannot do is skipped, saying why.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe } from 'node:test';
import { pathToFileURL } from 'node:url';
import { engineCannot, engineLabels, launchEngine } from './engines.mjs';
import { noticesShown } from './notice.mjs';
import { encodePng } from './png.mjs';
import { canvasPixels, countDiffering, moveBothSliders, referenceChart, referenceStates } from './reference.mjs';
import { engineName, openPage as openPageAt, openUrl, pagePath, pageUrl, test, unless, waitFor } from './session.mjs';

const desktop = { width: 957, height: 657, deviceScaleFactor: 1 }; // the design size: one pixel per pixel
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const wide = { width: 1920, height: 1080, deviceScaleFactor: 1 };

const openPage = (viewport = desktop) => openPageAt(viewport);

const elementBox = (page, selector) =>
  page.evaluate((s) => document.querySelector(s).getBoundingClientRect().toJSON(), selector);
const activeId = (page) => page.evaluate(() => document.activeElement.id);
const nextFrame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(true))));

// A read-out as shown; its words for screen readers sit beside it.
const readOuts = (page) =>
  page.evaluate(() => ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent));

describe('start', () => {
  test('opened from disk, shows 99% / 100Pa / 495m3/h with the German window around them', async () => {
    const { page } = await openPage();
    assert.equal(await page.evaluate(() => location.protocol), 'file:');
    assert.deepEqual(await readOuts(page), ['99%', '100Pa', '495m3/h']);
    const facts = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      caption: document.title,
      title: document.getElementById('Label14').textContent,
      instruction: document.querySelector('#Label15 [aria-hidden]').textContent,
      focused: document.activeElement.id,
      chart: document.getElementById('chart').getAttribute('aria-label'),
      announcer: document.getElementById('announcer').getAttribute('role'),
      spoken: ['Label2', 'Label4', 'Label9', 'Label15'].map((id) => document.querySelector(`#${id} .spoken`).textContent),
      hidden: ['Label1', 'Label3', 'Label5', 'Label6', 'Label7', 'Label8'].filter((id) => document.getElementById(id)),
    }));
    assert.deepEqual(facts, {
      lang: 'de',
      caption: 'Zirvel_Utility_Tessaro_Q40_P_V',
      title: 'Zirvel Tessaro Q40 Volumenstrom zu ext. Pressung Tool',
      instruction: 'Anleitung:  1) Lüfterstufe in Prozent einstellen (Schieber rechts)',
      focused: 'TrackBar1',
      chart: 'Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal',
      announcer: 'status',
      spoken: [
        'Lüfterstufe 99 Prozent',
        'Externe Pressung 100 Pascal',
        'Volumenstrom 495 Kubikmeter pro Stunde',
        'Anleitung, Schritt 1, Lüfterstufe in Prozent einstellen, Schieber rechts',
      ],
      hidden: [],
    });
    assert.deepEqual(await page.evaluate(noticesShown), [], 'no notice over the working page');
    await page.close();
  });

  test('opening and using the page raises no script error or warning', unless('errorLog'), async () => {
    const { page, errors } = await openPage();
    await page.press('End');
    await page.press('Tab');
    await page.press('Home');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a file cut short at half says, centred in the window, that it is incomplete', async () => {
    const html = readFileSync(pagePath);
    const dir = mkdtempSync(join(tmpdir(), 'tessaro-cut-'));
    try {
      const cut = join(dir, 'cut.html');
      writeFileSync(cut, html.subarray(0, html.length / 2));
      const page = await openUrl(pathToFileURL(cut).href, desktop);
      const [notice] = await waitFor(page, noticesShown, 'no notice', (shown) => shown.length > 0);
      assert.match(notice.text, /^Diese Datei ist unvollständig.*noch einmal herunter\.$/);
      assert.ok(notice.offCentre.every((d) => d < 2), `centred, ${notice.offCentre} pixels off`);
      assert.deepEqual(notice.covers, [true, true], 'over the whole window');
      await page.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  // Runs before the page's scripts: what each frame before the page is
  // ready shows, read in the frame's animation callback, before it paints.
  const recordFrames = () => {
    window.framesSeen = [];
    const seen = (el) => el?.checkVisibility({ checkVisibilityCSS: true }) && el.getClientRects().length > 0;
    const look = () => {
      const faces = [...document.fonts];
      window.framesSeen.push({
        texts: [...document.querySelectorAll('.label')].filter(seen).length,
        faces: faces.length > 0 && faces.every((f) => f.status === 'loaded'),
        sliders: [...document.querySelectorAll('.track-bar')].filter(seen).length,
        chart: Boolean(seen(document.getElementById('chart'))),
      });
      if (!window.tessaro?.ready) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };
  test('no text is painted before its bundled face is there; a window-sized page paints its texts, sliders, read-outs and chart in its first frame, a phone its texts first', unless('scriptBeforePage'), async () => {
    for (const [viewport, oneFrame] of [
      [desktop, true],
      [{ width: 390, height: 844, deviceScaleFactor: 3 }, false], // the hand's arrangement by its size alone, in every engine
    ]) {
      const { page } = await openPageAt(viewport, recordFrames);
      const frames = (await page.evaluate(() => window.framesSeen)).filter((f) => f.texts > 0);
      assert.ok(frames.length > 0, `${viewport.width} × ${viewport.height}: no frame seen`);
      assert.deepEqual(frames.filter((f) => !f.faces), [], `${viewport.width} × ${viewport.height}: texts in another face`);
      const all = { texts: 11, faces: true, sliders: 2, chart: true }; // every visible label
      if (oneFrame) assert.deepEqual(frames[0], all, 'everything in the first frame that shows anything');
      else assert.equal(frames[0].chart, false, 'on a phone the texts come first');
      await page.close();
    }
  });

  test('the fonts are the bundled Liberation Sans faces', async () => {
    const { page } = await openPage();
    const faces = await page.evaluate(() =>
      [...document.fonts].map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`).sort(),
    );
    // The regular face twice: the labels' characters, and those only the entries' messages have.
    assert.deepEqual(faces, ['Liberation Sans bold loaded', 'Liberation Sans normal loaded', 'Liberation Sans normal loaded']);
    await page.close();
  });
});

describe('keyboard and screen readers', () => {
  // Each key from the state the previous row left, as the window moves its track bars.
  const rows = [
    ['TrackBar1', 'End', '15%'],
    ['TrackBar1', 'ArrowUp', '16%'],
    ['TrackBar1', 'PageUp', '18%'],
    ['TrackBar1', 'ArrowDown', '17%'],
    ['TrackBar1', 'PageDown', '15%'],
    ['TrackBar1', 'PageDown', '15%'],
    ['TrackBar1', 'ArrowLeft', '16%'],
    ['TrackBar1', 'ArrowRight', '15%'],
    ['TrackBar1', 'Home', '99%'],
    ['TrackBar1', 'ArrowUp', '99%'],
    ['TrackBar2', 'ArrowUp', '105Pa'],
    ['TrackBar2', 'PageUp', '115Pa'],
    ['TrackBar2', 'ArrowDown', '110Pa'],
    ['TrackBar2', 'PageDown', '100Pa'],
    ['TrackBar2', 'ArrowLeft', '105Pa'],
    ['TrackBar2', 'ArrowRight', '100Pa'],
    ['TrackBar2', 'Home', '715Pa'],
    ['TrackBar2', 'End', '20Pa'],
    ['TrackBar2', 'ArrowDown', '20Pa'],
  ];

  test('Tab goes between the sliders; arrow, page, Home and End keys step them as the window does', async () => {
    const { page } = await openPage();
    const reference = referenceStates();
    for (const [slider, key, shown] of rows) {
      if ((await activeId(page)) !== slider) {
        await page.press('Tab');
        assert.equal(await activeId(page), slider, 'Tab reaches the other slider');
      }
      await page.press(key);
      const { texts, f, p } = await page.evaluate(() => ({
        texts: ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent),
        f: window.tessaro.slider('TrackBar1').position,
        p: window.tessaro.slider('TrackBar2').position,
      }));
      assert.equal(texts[slider === 'TrackBar1' ? 0 : 1], shown, `${slider} ${key}`);
      assert.deepEqual(texts, reference.get(`${f} ${p}`), `${slider} ${key}: read-outs as in the window`);
    }
    await page.press('Tab', { shift: true });
    assert.equal(await activeId(page), 'TrackBar1');
    await page.close();
  });

  test('the sliders are named in German and speak their values with units; the chart names the operating point', async () => {
    const { page } = await openPage();
    await page.press('Tab');
    await page.press('Home'); // 715 Pa at 99 %: 14 m3/h
    const marked = await page.evaluate(() => ({
      sliders: [...document.querySelectorAll('[role=slider]')].map((e) =>
        ['aria-label', 'aria-valuenow', 'aria-valuetext', 'aria-orientation'].map((a) => e.getAttribute(a)),
      ),
      chart: ['role', 'aria-label'].map((a) => document.getElementById('chart').getAttribute(a)),
    }));
    assert.deepEqual(marked, {
      sliders: [
        ['Lüfterstufe in Prozent', '99', '99 Prozent', 'vertical'],
        ['Externe Pressung in Pascal', '715', '715 Pascal', 'vertical'],
      ],
      chart: ['img', 'Kennlinie bei 99 Prozent, Betriebspunkt 14 Kubikmeter pro Stunde bei 715 Pascal'],
    });

    await page.evaluate(() => {
      window.tessaro.slider('TrackBar1').moveTo(99); // 15 %
      window.tessaro.slider('TrackBar2').moveTo(140); // 20 Pa
    });
    assert.deepEqual(
      await page.evaluate(() => [
        document.getElementById('chart').getAttribute('aria-label'),
        // The read-outs' words follow the state; below zero there is no operating point.
        ...['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} .spoken`).textContent),
      ]),
      [
        'Kennlinie bei 15 Prozent, kein Betriebspunkt bei 20 Pascal',
        'Lüfterstufe 15 Prozent',
        'Externe Pressung 20 Pascal',
        'Volumenstrom, das Gerät erreicht bei 15 Prozent und 20 Pascal keinen Betriebspunkt',
      ],
    );
    await page.close();
  });

  test('the accessibility tree holds both sliders with name, value and orientation, and the chart as an image', unless('accessibilityTree'), async () => {
    const { page } = await openPage();
    await page.press('Tab');
    await page.press('Home');
    const tree = await page.raw.accessibility.snapshot({ interestingOnly: true });
    const flat = [];
    const walk = (n) => {
      flat.push(n);
      (n.children ?? []).forEach(walk);
    };
    walk(tree);
    const sliders = flat.filter((n) => n.role === 'slider').map((n) => [n.name, n.value, n.orientation]);
    assert.deepEqual(sliders, [
      ['Lüfterstufe in Prozent', 99, 'vertical'],
      ['Externe Pressung in Pascal', 715, 'vertical'],
    ]);
    const chart = flat.find((n) => n.name?.startsWith('Kennlinie'));
    assert.equal(chart?.name, 'Kennlinie bei 99 Prozent, Betriebspunkt 14 Kubikmeter pro Stunde bei 715 Pascal');
    assert.ok(['img', 'image'].includes(chart.role), `the chart is an image, not ${chart.role}`);
    await page.close();
  });
});

describe('read-outs', () => {
  // WebKitGTK runs a slider move about ten times slower than the others:
  // there every seventh state, which still holds every level and every pressure.
  const stride = engineName === 'webkit' ? 7 : 1;

  test(`${stride === 1 ? 'every reachable slider state' : `every ${stride}th reachable slider state, every level and pressure among them,`} shows the read-outs of the desktop build`, async () => {
    const { page } = await openPage();
    const reference = referenceStates();
    const shown = await page.evaluate((every) => {
      const fan = window.tessaro.slider('TrackBar1');
      const pressure = window.tessaro.slider('TrackBar2');
      const ids = ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`));
      const d = window.tessaro.design.trackBars;
      const [f, p] = ['fan_level', 'pressure'].map((role) => d.find((t) => t.role === role));
      const rows = [];
      for (let i = f.minimum; i <= f.maximum; ++i) {
        fan.moveTo(i);
        for (let j = p.minimum; j <= p.maximum; ++j) {
          if ((i + j) % every !== 0) continue;
          pressure.moveTo(j);
          rows.push(`${i} ${j} ${ids.map((e) => e.textContent).join(' ')}`);
        }
      }
      return rows;
    }, stride);
    const levels = new Set(shown.map((row) => row.split(' ')[0]));
    const pressures = new Set(shown.map((row) => row.split(' ')[1]));
    const all = [...reference.keys()].map((k) => k.split(' '));
    assert.equal(levels.size, new Set(all.map(([f]) => f)).size, 'every level');
    assert.equal(pressures.size, new Set(all.map(([, p]) => p)).size, 'every pressure');
    if (stride === 1) assert.equal(shown.length, reference.size);
    const wrong = shown.filter((row) => {
      const [f, p, ...texts] = row.split(' ');
      return texts.join(' ') !== reference.get(`${f} ${p}`)?.join(' ');
    });
    assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} states differ`);
    await page.close();
  });
});

describe('chart', () => {
  // [fan-level position, pressure position]: the start, 715 Pa, 145 Pa, a
  // level in the lower bands, and 15 % at 20 Pa where there is no marker.
  const states = [
    [15, 124],
    [15, 1],
    [15, 115],
    [64, 90],
    [45, 60],
    [99, 140],
  ];

  test('at one pixel per pixel the chart equals the raster canvas of the desktop build, on the canvas and on screen', async () => {
    const { page } = await openPage(desktop);
    for (const [fan, pressure] of states) {
      const expected = referenceChart(fan, pressure);
      await moveBothSliders(page, fan, pressure);
      const drawn = await canvasPixels(page);
      assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height]);
      const differing = countDiffering(drawn.pixels, expected.pixels);
      assert.equal(differing, 0, `${fan}/${pressure}: ${differing} pixels differ on the canvas`);

      await nextFrame(page);
      const box = await elementBox(page, '#chart');
      const onScreen = await page.screenshot({ x: box.x, y: box.y, width: box.width, height: box.height });
      const differingOnScreen = countDiffering(onScreen.pixels, expected.pixels);
      assert.equal(differingOnScreen, 0, `${fan}/${pressure}: ${differingOnScreen} pixels differ on screen`);
    }
    await page.close();
  });

  test('at two device pixels per pixel the chart is drawn at that density', async () => {
    const { page } = await openPage({ ...desktop, deviceScaleFactor: 2 });
    const expected = referenceChart(15, 124, 2);
    const drawn = await canvasPixels(page);
    assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height]);
    assert.equal(countDiffering(drawn.pixels, expected.pixels), 0, 'pixels at 2');
    await page.close();
  });

  test('beyond eight device pixels per pixel the chart is drawn at eight, stretched to its place', async () => {
    const { page } = await openPage({ ...desktop, deviceScaleFactor: 10 });
    const region = await page.evaluate(() => tessaroDesign.chartRegion);
    const drawn = await page.evaluate(() => [document.getElementById('chart').width, document.getElementById('chart').height]);
    assert.deepEqual(drawn, [8 * region.width, 8 * region.height]);
    // The place of the chart at one device pixel per pixel, here at one window pixel per pixel.
    const place = referenceChart(15, 124, 1);
    const box = await elementBox(page, '#chart');
    assert.deepEqual([box.width, box.height].map(Math.round), [place.width, place.height]);
    await page.close();
  });

  test('moved to a screen of one device pixel per pixel, the chart is drawn again at that density', unless('deviceScaleChange'), async () => {
    const { page } = await openPage({ ...desktop, deviceScaleFactor: 2 });
    // Emulation raises no density change of its own, so the window's width changes by a pixel as well.
    await page.setViewport({ ...desktop, width: desktop.width + 1 });
    await waitFor(page, () => document.getElementById('chart').width < 1000, 'the chart was not drawn again');
    const expected = referenceChart(15, 124, 1);
    const drawn = await canvasPixels(page);
    assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height]);
    assert.equal(countDiffering(drawn.pixels, expected.pixels), 0, 'pixels at 1');
    await page.close();
  });

  test('at 99 % and 100 Pa the green dot sits at 495 m3/h and 100 Pa', async () => {
    const { page } = await openPage(desktop);
    const at = await page.evaluate(() => {
      const { chartRegion: r } = window.tessaro.design;
      const c = document.getElementById('chart');
      const px = (x, y) => Array.from(c.getContext('2d').getImageData(x - r.left, y - r.top, 1, 1).data);
      return { dot: px(703, 482), guide: px(400, 482), inside: px(400, 300) };
    });
    assert.deepEqual(at, { dot: [0, 255, 0, 255], guide: [0, 0, 0, 255], inside: [192, 192, 192, 255] });
    await page.close();
  });
});

describe('layout', () => {
  const visible = (page) =>
    page.evaluate(() => {
      const ids = [...document.querySelectorAll('.label, .track-bar, #chart')].map((e) => e.id);
      return ids.map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      });
    });

  // Phones have an arrangement of their own (phone.test.mjs).
  for (const [name, viewport] of [
    ['a 1920 × 1080 desktop', wide],
    ['the design size', desktop],
  ]) {
    test(`on ${name} everything is inside the viewport, nothing overlaps, proportions are the design's`, async () => {
      const { page } = await openPage(viewport);
      const { design, scale, stage, size } = await page.evaluate(() => ({
        design: window.tessaro.design,
        scale: Number(document.body.dataset.scale),
        stage: document.getElementById('stage').getBoundingClientRect().toJSON(),
        size: [innerWidth, innerHeight, devicePixelRatio],
      }));
      const ratio = viewport.deviceScaleFactor;
      assert.deepEqual(size, [viewport.width, viewport.height, ratio], 'the viewport asked for');
      assert.ok(
        Math.abs(scale - Math.min(1, viewport.width / design.window.width, viewport.height / design.window.height)) < 1e-9,
        'the window as large as the viewport allows with its proportions, and no larger than its design size',
      );
      const boxes = await visible(page);
      for (const b of boxes) {
        assert.ok(b.left >= 0 && b.top >= 0, `${b.id} starts inside the viewport`);
        assert.ok(b.right <= viewport.width && b.bottom <= viewport.height, `${b.id} ends inside the viewport`);
      }
      for (let i = 0; i < boxes.length; ++i) {
        for (let j = i + 1; j < boxes.length; ++j) {
          const [a, b] = [boxes[i], boxes[j]];
          const overlap = a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
          // The chart's region reaches past the chart area by the marker's radius, into no other control.
          assert.ok(!overlap, `${a.id} and ${b.id} overlap`);
        }
      }
      const placed = (x, y) => [stage.left + x * scale, stage.top + y * scale];
      for (const d of [...design.labels, ...design.trackBars]) {
        const b = boxes.find((x) => x.id === d.name);
        const [left, top] = placed(d.left, d.top);
        assert.ok(Math.abs(b.left - left) < 1 && Math.abs(b.top - top) < 1, `${d.name} at its design place`);
      }
      const r = design.chartRegion;
      const chart = boxes.find((x) => x.id === 'chart');
      const [cl, ct] = placed(r.left, r.top);
      assert.ok(Math.abs(chart.left - cl) < 1 && Math.abs(chart.top - ct) < 1, 'the chart at its design place');
      assert.ok(Math.abs(chart.right - chart.left - r.width * scale) < 1, 'the chart at the design scale');
      // Sharp: one canvas pixel per device pixel.
      const backing = await page.evaluate(() => {
        const c = document.getElementById('chart');
        return [c.width, c.getBoundingClientRect().width];
      });
      assert.ok(Math.abs(backing[0] - backing[1] * ratio) <= 1, 'canvas pixels are device pixels');
      assert.deepEqual(await readOuts(page), ['99%', '100Pa', '495m3/h']);
      await page.close();
    });
  }

  test('a 390 px window zoomed to 400 %, less the engine\'s own scroll bar: nothing reaches past the viewport\'s width, every word on screen', async () => {
    const { page } = await openPage({ width: 98, height: 211, deviceScaleFactor: 4 });
    const found = await page.evaluate(() => {
      const width = document.documentElement.clientWidth;
      const past = [];
      if (document.documentElement.scrollWidth > width) past.push(`${document.documentElement.scrollWidth} px wide in ${width}`);
      for (const el of document.querySelectorAll('.label, .track-bar, .step-button, #chart')) {
        if (!el.checkVisibility({ checkVisibilityCSS: true }) || el.closest('.spoken')) continue;
        const r = el.getBoundingClientRect();
        if (r.right > width + 0.5 || r.left < -0.5) past.push(`${el.id} at ${Math.round(r.left)}..${Math.round(r.right)}`);
      }
      return past;
    });
    assert.deepEqual(found, []);
    await page.close();
  });

  test('a long flow text pushes its caption to the right, which returns when the text is short again', async () => {
    const { page } = await openPage(desktop);
    const boxes = () =>
      page.evaluate(() => ['Label9', 'Label13'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
    const [, designCaption] = await boxes();
    await page.evaluate(() => {
      window.tessaro.slider('TrackBar1').moveTo(99); // 15 %
      window.tessaro.slider('TrackBar2').moveTo(1); // 715 Pa
    });
    assert.deepEqual(await readOuts(page), ['15%', '715Pa', '-1932m3/h']);
    const [flow, caption] = await boxes();
    assert.ok(caption.left > designCaption.left, 'the caption moved right');
    assert.ok(caption.left >= flow.right, 'the caption clears the flow text');
    await page.evaluate(() => window.tessaro.slider('TrackBar2').moveTo(124));
    assert.equal((await boxes())[1].left, designCaption.left, 'back at its design place');
    await page.close();
  });

  // Positions and read-outs in one go, once the frame that handles a move is done.
  const stateAfterFrame = (page) =>
    page.evaluate(
      () =>
        new Promise((done) =>
          requestAnimationFrame(() =>
            done({
              f: window.tessaro.slider('TrackBar1').position,
              p: window.tessaro.slider('TrackBar2').position,
              texts: ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent),
            }),
          ),
        ),
    );

  for (const [kind, what, viewport] of [
    ['touch', 'a finger', phone],
    ['mouse', 'a mouse', { ...phone, deviceScaleFactor: 1, isMobile: false, hasTouch: false }],
  ]) {
    test(`${what} drags the pressure slider on a phone-sized screen; every step redraws`, kind === 'touch' ? unless('touch') : {}, async () => {
      const { page } = await openPage(viewport);
      const reference = referenceStates();
      const box = await elementBox(page, '#TrackBar2');
      const thumb = await elementBox(page, '#TrackBar2 .thumb');
      const x = thumb.left + thumb.width / 2;
      let y = thumb.top + thumb.height / 2;
      const pointer = page.pointer(kind);
      await pointer.down(x, y);
      const seen = new Set();
      for (; y > box.top; y -= 7) {
        await pointer.move(x, y);
        const { f, p, texts } = await stateAfterFrame(page);
        assert.deepEqual(texts, reference.get(`${f} ${p}`));
        assert.ok(p <= Math.min(...seen, p), 'the thumb follows upwards');
        seen.add(p);
      }
      await pointer.move(x, Math.max(0, box.top - 20));
      await pointer.up();
      await nextFrame(page);
      assert.ok(seen.size > 10, 'the drag went through many positions');
      assert.deepEqual(await readOuts(page), ['99%', '715Pa', '14m3/h']);
      await page.close();
    });
  }

  test('a mouse drags the fan-level slider to its bottom end', async () => {
    const { page } = await openPage(desktop);
    const thumb = await elementBox(page, '#TrackBar1 .thumb');
    const box = await elementBox(page, '#TrackBar1');
    const x = thumb.left + thumb.width / 2;
    const pointer = page.pointer('mouse');
    await pointer.down(x, thumb.top + thumb.height / 2);
    for (let step = 1; step <= 12; ++step) {
      await pointer.move(x, thumb.top + thumb.height / 2 + ((box.bottom + 30 - thumb.top - thumb.height / 2) * step) / 12);
    }
    await pointer.up();
    const { f, p, bottom } = await page.evaluate(() => ({
      f: window.tessaro.slider('TrackBar1').position,
      p: window.tessaro.slider('TrackBar2').position,
      bottom: window.tessaro.design.trackBars.find((t) => t.name === 'TrackBar1').maximum,
    }));
    assert.equal(f, bottom, 'the thumb went with the mouse to the bottom end');
    assert.equal((await readOuts(page))[0], '15%');
    assert.deepEqual(await readOuts(page), referenceStates().get(`${f} ${p}`));
    await page.close();
  });

  test('a slider change has redrawn the chart and read-outs before the event returns', async () => {
    const { page } = await openPage();
    const result = await page.evaluate(() => {
      const c = document.getElementById('chart');
      const g = c.getContext('2d');
      const before = g.getImageData(0, 0, c.width, c.height).data.join();
      const slider = document.getElementById('TrackBar2');
      slider.dispatchEvent(new KeyboardEvent('keydown', { key: 'Home', bubbles: true, cancelable: true }));
      const afterwards = g.getImageData(0, 0, c.width, c.height).data.join();
      return { changed: before !== afterwards, text: document.querySelector('#Label9 [aria-hidden]').textContent };
    });
    assert.deepEqual(result, { changed: true, text: '14m3/h' });
    await page.close();
  });
});

describe('offline', () => {
  // Keys, a turn to landscape and back: the page loads nothing more.
  async function useOnPhone() {
    const { page } = await openPage(phone);
    await page.press('End');
    await page.press('Tab');
    await page.press('Home');
    await page.setViewport({ ...phone, width: phone.height, height: phone.width }); // turned to landscape
    await nextFrame(page);
    await nextFrame(page);
    return page;
  }

  test('loading and using the page fetches no resource', async () => {
    const page = await useOnPhone();
    assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name)), []);
    await page.close();
  });

  test('the engine sees no request beyond the file itself', unless('requestLog'), async () => {
    const page = await useOnPhone();
    // Chromium reports the file itself; Firefox reports no file:// request.
    assert.deepEqual(page.requests.filter((url) => url !== pageUrl), []);
    await page.close();
  });
});

describe('the same look in every engine', () => {
  // Chromium is the reference; a pixel differs when one of its channels is
  // off by more than 30 % of the range, and at most 1 % of them may. The
  // phone at its own density; the arrangement is the same at any. There the
  // browser lays the texts out at their own size, with its own glyph
  // advances and rounding: each text stands where Chromium has it, and every
  // pixel outside the texts is Chromium's within a pixel.
  const sizes = [
    ['1366 × 768', { width: 1366, height: 768, deviceScaleFactor: 1 }],
    ['a 390 × 844 phone', { width: 390, height: 844, deviceScaleFactor: 3 }],
  ];
  const skip = engineName === 'chromium' ? 'Chromium: the reference the other engines are compared with' : false;
  let chromium;
  after(async () => {
    await chromium?.close();
  });

  // Without the focus frame, which an engine draws only in a focused window.
  async function shotOf(open, viewport) {
    const page = await open(pageUrl, viewport);
    await waitFor(page, () => window.tessaro?.ready === true, 'the page did not come up');
    await page.evaluate(() => document.activeElement.blur());
    await nextFrame(page);
    const shot = await page.screenshot({ x: 0, y: 0, width: viewport.width, height: viewport.height });
    shot.texts = await page.evaluate(() =>
      document.documentElement.dataset.arrangement === 'phone'
        ? [...document.querySelectorAll('.label')].map((l) => ({ id: l.id, ...l.getBoundingClientRect().toJSON() }))
        : null,
    );
    await page.close();
    return shot;
  }

  for (const [name, viewport] of sizes) {
    test(`at ${name} the page's pixels are Chromium's but for glyph edges`, { skip }, async (t) => {
      chromium ??= await launchEngine('chromium');
      const [mine, reference] = [await shotOf(openUrl, viewport), await shotOf(chromium.open, viewport)];
      assert.deepEqual([mine.width, mine.height], [reference.width, reference.height]);
      if (reference.texts) {
        for (const [i, r] of reference.texts.entries()) {
          const m = mine.texts[i];
          assert.ok(m.id === r.id && Math.abs(m.left - r.left) <= 2 && Math.abs(m.top - r.top) <= 2 && Math.abs(m.bottom - r.bottom) <= 2, `${r.id} at ${m.left}, ${m.top}..${m.bottom}, in Chromium ${r.left}, ${r.top}..${r.bottom}`);
        }
        const scale = mine.width / viewport.width;
        const outside = [...mine.texts, ...reference.texts].map((b) => ({ left: Math.floor(b.left * scale) - 2, right: Math.ceil(b.right * scale) + 2, top: Math.floor(b.top * scale) - 2, bottom: Math.ceil(b.bottom * scale) + 2 }));
        const beyond = shareDiffering(mine, reference, 1, (x, y) => outside.some((b) => x >= b.left && x < b.right && y >= b.top && y < b.bottom));
        t.diagnostic(`${engineLabels[engineName]} at ${name}: ${(beyond * 100).toFixed(3)} % of the pixels outside the texts differ from Chromium's within a pixel`);
        assert.ok(beyond <= 0.01, `${(beyond * 100).toFixed(2)} % of pixels outside the texts differ beyond a pixel`);
        return;
      }
      const differing = shareDiffering(mine, reference, 0);
      if (process.env.TESSARO_SHOTS) {
        const file = `${process.env.TESSARO_SHOTS}/${engineName}-${viewport.width}x${viewport.height}.png`;
        writeFileSync(file, encodePng(mine));
        t.diagnostic(`${file}`);
      }
      t.diagnostic(`${engineLabels[engineName]} at ${name}: ${(differing * 100).toFixed(3)} % of pixels differ from Chromium's`);
      // Where the engine puts every glyph on a whole device pixel, glyph edges
      // a pixel off are no difference of the page's.
      const glyphs = engineCannot(engineName, 'subpixelGlyphs');
      if (glyphs && differing > 0.01) {
        const beyondAPixel = shareDiffering(mine, reference, 1);
        t.diagnostic(`${glyphs}: ${(beyondAPixel * 100).toFixed(3)} % differ from every Chromium pixel within one pixel`);
        assert.ok(beyondAPixel <= 0.01, `${(beyondAPixel * 100).toFixed(2)} % of pixels differ beyond a pixel`);
      } else {
        assert.ok(differing <= 0.01, `${(differing * 100).toFixed(2)} % of pixels differ`);
      }
    });
  }
  test('at 1366 × 768 every tick mark of both track bars shows, evenly spaced', async () => {
    const viewport = sizes[0][1];
    const { page } = await openPage(viewport);
    const bars = await page.evaluate(() =>
      window.tessaro.design.trackBars.map((d) => ({
        name: d.name,
        ticks: d.maximum - d.minimum + 1,
        box: document.querySelector(`#${d.name} .ticks`).getBoundingClientRect().toJSON(),
      })),
    );
    await page.evaluate(() => document.activeElement.blur()); // no focus frame beside the ticks
    await nextFrame(page);
    const shot = await page.screenshot();
    for (const { name, ticks, box } of bars) {
      // The darkest pixel of each row of the ticks' strip; one valley per tick,
      // where two anti-aliased ticks may touch.
      const rows = [];
      for (let y = Math.floor(box.top) - 1; y <= Math.ceil(box.bottom) + 1; ++y) {
        let darkest = 255;
        for (let x = Math.floor(box.left); x < Math.ceil(box.right); ++x) darkest = Math.min(darkest, shot.pixels[(y * shot.width + x) * 4]);
        if (rows.length && rows.at(-1).value === darkest) rows.at(-1).last = y;
        else rows.push({ value: darkest, first: y, last: y });
      }
      const runs = rows.filter((r, i) => r.value < 215 && r.value < rows[i - 1].value && r.value < rows[i + 1].value);
      assert.equal(runs.length, ticks, `${name}: ${runs.length} of ${ticks} tick marks show`);
      const centres = runs.map((r) => (r.first + r.last) / 2);
      const gaps = centres.slice(1).map((c, i) => c - centres[i]);
      const mean = (centres.at(-1) - centres[0]) / (ticks - 1);
      assert.ok(gaps.every((g) => Math.abs(g - mean) <= 1.5), `${name}: tick marks evenly spaced, ${Math.min(...gaps)} to ${Math.max(...gaps)} pixels apart`);
    }
    await page.close();
  });
});

// The share of a's pixels off by more than 30 % of the range in some channel
// from b's pixel at the same place, or from every one of b's within `reach`;
// pixels where `skip(x, y)` holds count as alike.
function shareDiffering(a, b, reach, skip = () => false) {
  const threshold = 0.3 * 255;
  const at = (x, y) => (y * a.width + x) * 4;
  const near = (i, j) => [0, 1, 2].every((c) => Math.abs(a.pixels[i + c] - b.pixels[j + c]) <= threshold);
  let n = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      let matched = skip(x, y);
      for (let dy = -reach; dy <= reach && !matched; ++dy) {
        for (let dx = -reach; dx <= reach && !matched; ++dx) {
          const [u, v] = [x + dx, y + dy];
          matched = u >= 0 && v >= 0 && u < a.width && v < a.height && near(at(x, y), at(u, v));
        }
      }
      if (!matched) ++n;
    }
  }
  return n / (a.width * a.height);
}
