// The web edition in Debian's chromium, opened from disk, against what the
// desktop build of the same C++ shows (web_reference).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';

const pagePath = process.env.TESSARO_PAGE;
const referencePath = process.env.TESSARO_REFERENCE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
assert.ok(referencePath && existsSync(referencePath), 'TESSARO_REFERENCE must name the web_reference program');
const pageUrl = pathToFileURL(pagePath).href;

const desktop = { width: 957, height: 657, deviceScaleFactor: 1 }; // the design size: one pixel per pixel
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const wide = { width: 1920, height: 1080, deviceScaleFactor: 1 };

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// A fresh page from disk at a viewport, every request it makes recorded.
async function openPage(viewport = desktop) {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') errors.push(m.text());
  });
  await page.setViewport(viewport);
  await page.goto(pageUrl, { waitUntil: 'load' });
  try {
    await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
  } catch (e) {
    throw new Error(`the page did not come up: ${errors.join('; ') || e.message}`);
  }
  return { page, requests, errors };
}

// A read-out as shown; its words for screen readers sit beside it.
const readOuts = (page) =>
  page.evaluate(() => ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`).textContent));

function referenceStates() {
  const table = new Map();
  const out = execFileSync(referencePath, ['states'], { encoding: 'utf8', maxBuffer: 1 << 24 });
  for (const line of out.trim().split('\n')) {
    const [f, p, ...texts] = line.split(' ');
    table.set(`${f} ${p}`, texts);
  }
  return table;
}

function referenceChart(fan, pressure, ratio = 1) {
  const out = execFileSync(referencePath, ['chart', String(fan), String(pressure), String(ratio)], {
    maxBuffer: 1 << 26,
  });
  const header = out.indexOf(10);
  const [width, height] = out.subarray(0, header).toString().split(' ').map(Number);
  return { width, height, pixels: out.subarray(header + 1) };
}

describe('start', () => {
  test('opened from disk, shows 99% / 100Pa / 495m3/h with the German window around them', async () => {
    const { page, errors } = await openPage();
    assert.equal(await page.evaluate(() => location.protocol), 'file:');
    assert.deepEqual(await readOuts(page), ['99%', '100Pa', '495m3/h']);
    const facts = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      caption: document.title,
      title: document.getElementById('Label14').textContent,
      instruction: document.getElementById('Label15').textContent,
      focused: document.activeElement.id,
      chart: document.getElementById('chart').getAttribute('aria-label'),
      live: document.getElementById('Label9').getAttribute('aria-live'),
      spoken: [...document.querySelectorAll('.spoken')].map((e) => e.textContent),
      hidden: ['Label1', 'Label3', 'Label5', 'Label6', 'Label7', 'Label8'].filter((id) => document.getElementById(id)),
    }));
    assert.deepEqual(facts, {
      lang: 'de',
      caption: 'Zirvel_Utility_Tessaro_Q40_P_V',
      title: 'Zirvel Tessaro Q40 Volumenstrom zu ext. Pressung Tool',
      instruction: 'Anleitung:  1) Lüfterstufe in Prozent einstellen (Schieber rechts)',
      focused: 'TrackBar1',
      chart: 'Kennlinie bei 99 %, Betriebspunkt 495 m3/h bei 100 Pa',
      live: 'polite',
      spoken: ['Lüfterstufe 99 %', 'Externe Pressung 100 Pa', 'Volumenstrom 495 m3/h'],
      hidden: [],
    });
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the fonts are the bundled Liberation Sans faces', async () => {
    const { page } = await openPage();
    const faces = await page.evaluate(() =>
      [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.status}`).sort(),
    );
    assert.deepEqual(faces, ['Liberation Sans bold loaded', 'Liberation Sans normal loaded']);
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
    const position = async (id) => page.evaluate((i) => window.tessaro.slider(i).position, id);
    for (const [slider, key, shown] of rows) {
      if ((await page.evaluate(() => document.activeElement.id)) !== slider) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), slider, 'Tab reaches the other slider');
      }
      await page.keyboard.press(key);
      const texts = await readOuts(page);
      assert.equal(texts[slider === 'TrackBar1' ? 0 : 1], shown, `${slider} ${key}`);
      const expected = reference.get(`${await position('TrackBar1')} ${await position('TrackBar2')}`);
      assert.deepEqual(texts, expected, `${slider} ${key}: read-outs as in the window`);
    }
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'TrackBar1');
    await page.close();
  });

  test('the sliders are named in German and speak their values with units; the chart names the operating point', async () => {
    const { page } = await openPage();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home'); // 715 Pa at 99 %: 14 m3/h
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const flat = [];
    const walk = (n) => {
      flat.push(n);
      (n.children ?? []).forEach(walk);
    };
    walk(tree);
    const sliders = flat.filter((n) => n.role === 'slider').map((n) => [n.name, n.value, n.orientation]);
    assert.deepEqual(sliders, [
      ['Lüfterstufe in %', 99, 'vertical'],
      ['Externe Pressung in Pa', 715, 'vertical'],
    ]);
    // What is spoken for the value; chromium's tree dump leaves it out.
    const spoken = await page.$$eval('[role=slider]', (els) => els.map((e) => e.getAttribute('aria-valuetext')));
    assert.deepEqual(spoken, ['99 %', '715 Pa']);
    const chart = flat.find((n) => n.name?.startsWith('Kennlinie'));
    assert.equal(chart?.name, 'Kennlinie bei 99 %, Betriebspunkt 14 m3/h bei 715 Pa');
    assert.ok(['img', 'image'].includes(chart.role), `the chart is an image, not ${chart.role}`);

    await page.evaluate(() => {
      window.tessaro.slider('TrackBar1').moveTo(99); // 15 %
      window.tessaro.slider('TrackBar2').moveTo(140); // 20 Pa
    });
    assert.equal(
      await page.$eval('#chart', (c) => c.getAttribute('aria-label')),
      'Kennlinie bei 15 %, kein Betriebspunkt: -15 m3/h bei 20 Pa',
    );
    // The live region's words follow the flow.
    assert.deepEqual(await page.$$eval('.spoken', (els) => els.map((e) => e.textContent)), [
      'Lüfterstufe 15 %',
      'Externe Pressung 20 Pa',
      'Volumenstrom -15 m3/h',
    ]);
    await page.close();
  });
});

describe('read-outs', () => {
  test('every reachable slider state shows the read-outs of the desktop build', async () => {
    const { page } = await openPage();
    const reference = referenceStates();
    const shown = await page.evaluate(() => {
      const fan = window.tessaro.slider('TrackBar1');
      const pressure = window.tessaro.slider('TrackBar2');
      const ids = ['Label2', 'Label4', 'Label9'].map((id) => document.querySelector(`#${id} [aria-hidden]`));
      const d = window.tessaro.design.trackBars;
      const [f, p] = ['fan_level', 'pressure'].map((role) => d.find((t) => t.role === role));
      const rows = [];
      for (let i = f.minimum; i <= f.maximum; ++i) {
        fan.moveTo(i);
        for (let j = p.minimum; j <= p.maximum; ++j) {
          pressure.moveTo(j);
          rows.push(`${i} ${j} ${ids.map((e) => e.textContent).join(' ')}`);
        }
      }
      return rows;
    });
    assert.equal(shown.length, reference.size);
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
      const drawn = await page.evaluate(
        (f, p) => {
          window.tessaro.slider('TrackBar1').moveTo(f);
          window.tessaro.slider('TrackBar2').moveTo(p);
          const c = document.getElementById('chart');
          const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          return { width: c.width, height: c.height, pixels: Array.from(data) };
        },
        fan,
        pressure,
      );
      assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height]);
      const differing = countDiffering(Buffer.from(drawn.pixels), expected.pixels);
      assert.equal(differing, 0, `${fan}/${pressure}: ${differing} pixels differ on the canvas`);

      const box = await page.$eval('#chart', (c) => {
        const r = c.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      const shot = await page.screenshot({ clip: box, type: 'png', encoding: 'binary', captureBeyondViewport: false });
      const onScreen = await decodePng(page, shot);
      const differingOnScreen = countDiffering(onScreen, expected.pixels);
      assert.equal(differingOnScreen, 0, `${fan}/${pressure}: ${differingOnScreen} pixels differ on screen`);
    }
    await page.close();
  });

  test('at two device pixels per pixel the chart is drawn at that density, and again at one when the screen changes', async () => {
    const { page } = await openPage({ ...desktop, deviceScaleFactor: 2 });
    const canvasPixels = () =>
      page.evaluate(() => {
        const c = document.getElementById('chart');
        return { width: c.width, height: c.height, pixels: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) };
      });
    for (const ratio of [2, 1]) {
      if (ratio === 1) {
        // To a screen of one device pixel per pixel; emulation raises no density
        // change of its own, so the window's width changes by a pixel as well.
        await page.setViewport({ ...desktop, width: desktop.width + 1 });
        await page.waitForFunction(() => document.getElementById('chart').width < 1000);
      }
      const expected = referenceChart(15, 124, ratio);
      const drawn = await canvasPixels();
      assert.deepEqual([drawn.width, drawn.height], [expected.width, expected.height], `at ${ratio}`);
      assert.equal(countDiffering(Buffer.from(drawn.pixels), expected.pixels), 0, `pixels at ${ratio}`);
    }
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

function countDiffering(a, b) {
  if (a.length !== b.length) return Math.max(a.length, b.length) / 4;
  let n = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  }
  return n;
}

// The browser decodes the screenshot; no image library needed here.
async function decodePng(page, png) {
  const data = await page.evaluate(async (b64) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))]));
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return Array.from(g.getImageData(0, 0, bitmap.width, bitmap.height).data);
  }, Buffer.from(png).toString('base64'));
  return Buffer.from(data);
}

describe('layout', () => {
  const visible = (page) =>
    page.evaluate(() => {
      const ids = [...document.querySelectorAll('.label, .track-bar, #chart')].map((e) => e.id);
      return ids.map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      });
    });

  for (const [name, viewport] of [
    ['a 390 × 844 phone in portrait', phone],
    ['a 1920 × 1080 desktop', wide],
    ['the design size', desktop],
  ]) {
    test(`on ${name} everything is inside the viewport, nothing overlaps, proportions are the design's`, async () => {
      const { page } = await openPage(viewport);
      const { design, scale, stage } = await page.evaluate(() => ({
        design: window.tessaro.design,
        scale: Number(document.body.dataset.scale),
        stage: document.getElementById('stage').getBoundingClientRect().toJSON(),
      }));
      assert.ok(
        Math.abs(scale - Math.min(viewport.width / design.window.width, viewport.height / design.window.height)) < 1e-9,
        'the window fills the viewport as far as its proportions allow',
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
      const backing = await page.$eval('#chart', (c) => [c.width, c.height, c.getBoundingClientRect().width]);
      assert.ok(Math.abs(backing[0] - backing[2] * viewport.deviceScaleFactor) <= 1, 'canvas pixels are device pixels');
      assert.deepEqual(await readOuts(page), ['99%', '100Pa', '495m3/h']);
      await page.close();
    });
  }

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

  test('a finger drags the pressure slider; every step redraws', async () => {
    const { page } = await openPage(phone);
    const reference = referenceStates();
    const box = await page.$eval('#TrackBar2', (e) => e.getBoundingClientRect().toJSON());
    const thumb = await page.$eval('#TrackBar2 .thumb', (e) => e.getBoundingClientRect().toJSON());
    const x = thumb.left + thumb.width / 2;
    let y = thumb.top + thumb.height / 2;
    await page.touchscreen.touchStart(x, y);
    const seen = new Set();
    for (; y > box.top; y -= 7) {
      await page.touchscreen.touchMove(x, y);
      // Positions and read-outs in one go, once the frame that handles the move is done.
      const { f, p, texts } = await page.evaluate(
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
      assert.deepEqual(texts, reference.get(`${f} ${p}`));
      assert.ok(p <= Math.min(...seen, p), 'the thumb follows the finger upwards');
      seen.add(p);
    }
    await page.touchscreen.touchMove(x, box.top - 20);
    await page.touchscreen.touchEnd();
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    assert.ok(seen.size > 10, 'the drag went through many positions');
    assert.deepEqual(await readOuts(page), ['99%', '715Pa', '14m3/h']);
    await page.close();
  });

  test('a mouse drags the fan-level slider to its bottom end', async () => {
    const { page } = await openPage(desktop);
    const thumb = await page.$eval('#TrackBar1 .thumb', (e) => e.getBoundingClientRect().toJSON());
    const box = await page.$eval('#TrackBar1', (e) => e.getBoundingClientRect().toJSON());
    const x = thumb.left + thumb.width / 2;
    await page.mouse.move(x, thumb.top + thumb.height / 2);
    await page.mouse.down();
    await page.mouse.move(x, box.bottom + 30, { steps: 12 });
    await page.mouse.up();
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
  test('loading and using the page makes no request beyond the file itself', async () => {
    const { page, requests, errors } = await openPage(phone);
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home');
    await page.setViewport({ ...phone, width: phone.height, height: phone.width }); // turned to landscape
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const resources = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
    assert.deepEqual(requests, [pageUrl]);
    assert.deepEqual(resources, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
