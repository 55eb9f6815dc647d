// What a screen reader is given of the page, and how it reads in every theme,
// in chromium: its accessibility tree (puppeteer's snapshot), the live region a
// change speaks through, the focus at load, and the page under forced colours
// and under prefers-contrast: more (emulated media features), measured on its pixels.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { describe } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromiumForFile } from './browser.mjs';
import { decodePng } from './png.mjs';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const pageUrl = pathToFileURL(pagePath).href;

const desktop = { width: 957, height: 657, deviceScaleFactor: 1 };
const tablet = { width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const chromium = chromiumForFile();
const test = chromium.test;

// What a screen reader would spell out rather than read: brackets, colons,
// semicolons, slashes, the percent sign, a minus before a number, units as the
// window writes them.
const signs = /[()[\]:;/%]|-\d|m3|\bPa\b/;

// The page from disk; `setUp(page)` runs before it loads (media features, scripts).
async function openPage(viewport = desktop, setUp = async () => {}) {
  const page = await chromium.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);
  await setUp(page);
  await page.goto(pageUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tessaro?.ready === true, { timeout: 10000 });
  page.errors = errors;
  return page;
}

// A media feature as the user's settings would give it, over CDP: puppeteer's
// own call knows neither forced-colors nor prefers-contrast.
const emulate = (name, value) => async (page) => {
  page.cdp = await page.createCDPSession();
  await page.cdp.send('Emulation.setEmulatedMedia', { features: [{ name, value }] });
};

const flatTree = async (page, interestingOnly = true) => {
  const flat = [];
  const walk = (n, depth) => {
    flat.push({ ...n, depth });
    (n.children ?? []).forEach((c) => walk(c, depth + 1));
  };
  walk(await page.accessibility.snapshot({ interestingOnly }), 0);
  return flat;
};

// Everything the announcer says from here on, each change of its text once.
const recordAnnouncements = (page) =>
  page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => window.heard.push(document.getElementById('announcer').textContent.trim())).observe(
      document.getElementById('announcer'),
      { childList: true, characterData: true, subtree: true },
    );
  });
const heard = async (page) => {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
  return page.evaluate(() => window.heard);
};

describe('spoken in words', () => {
  test('the accessibility tree holds words without signs, each read-out one line with its caption', async () => {
    const page = await openPage();
    const flat = await flatTree(page);
    for (const n of flat.slice(1)) {
      for (const text of [n.name, n.description, n.valuetext, typeof n.value === 'string' ? n.value : ''])
        assert.doesNotMatch(text ?? '', signs, `${n.role} "${n.name}"`);
    }
    const texts = flat.filter((n) => n.role === 'StaticText' || n.role === 'heading').map((n) => n.name);
    assert.deepEqual([...texts].sort(), [
      'Anleitung, Schritt 1, Lüfterstufe in Prozent einstellen, Schieber rechts',
      'Externe Pressung 100 Pascal',
      'Lüfterstufe 99 Prozent',
      'Schritt 2, Messwert externe Pressung einstellen, Schieber links',
      'Schritt 3, Volumenstrom unten ablesen',
      'Volumenstrom 495 Kubikmeter pro Stunde',
      'Zirvel Tessaro Q40 Volumenstrom zu ext. Pressung Tool',
    ]);
    // Chromium's tree over CDP reports the value text empty: it is read from the element.
    const valueTexts = await page.evaluate(() => [...document.querySelectorAll('[role=slider]')].map((e) => e.getAttribute('aria-valuetext')));
    assert.deepEqual(valueTexts, ['99 Prozent', '100 Pascal']);
    const sliders = flat.filter((n) => n.role === 'slider').map((n) => [n.name, n.value, n.description]);
    assert.deepEqual(sliders, [
      ['Lüfterstufe in Prozent', 99, 'Stellt die Lüfterstufe ein, von 99 Prozent oben bis 15 Prozent unten, in Schritten von 1 Prozent'],
      [
        'Externe Pressung in Pascal',
        100,
        'Stellt die gemessene externe Pressung ein, von 715 Pascal oben bis 20 Pascal unten, in Schritten von 5 Pascal',
      ],
    ]);
    const chart = flat.find((n) => n.role === 'image' || n.role === 'img');
    assert.equal(chart.name, 'Kennlinie bei 99 Prozent, Betriebspunkt 495 Kubikmeter pro Stunde bei 100 Pascal');
    assert.equal(
      chart.description,
      'Diagramm der Lüfterkennlinie, Volumenstrom nach rechts in Kubikmeter pro Stunde, externe Pressung nach oben in Pascal, der grüne Punkt markiert den Betriebspunkt',
    );
    // Shown as before: the visible texts keep their signs.
    assert.deepEqual(
      await page.evaluate(() =>
        ['Label10', 'Label11', 'Label12', 'Label13', 'Label15'].map((id) => (document.querySelector(`#${id} > [aria-hidden]`) ?? document.getElementById(id)).innerText),
      ),
      ['(Lüfterstufe)', '(ext.', 'Pressung)', '(eff. Volumenstrom)', 'Anleitung:  1) Lüfterstufe in Prozent einstellen (Schieber rechts)'],
    );
    await page.close();
  });

  test('a negative flow is heard as no operating point, in the read-out and the announcement', async () => {
    const page = await openPage();
    await recordAnnouncements(page);
    await page.keyboard.press('End'); // 15 % at 100 Pa
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home'); // 715 Pa
    const noPoint = 'Volumenstrom, das Gerät erreicht bei 15 Prozent und 715 Pascal keinen Betriebspunkt';
    assert.equal(await page.evaluate(() => document.querySelector('#Label9 [aria-hidden]').textContent), '-1932m3/h');
    assert.equal(await page.evaluate(() => document.querySelector('#Label9 .spoken').textContent), noPoint);
    assert.equal((await heard(page)).at(-1), noPoint);
    const flat = await flatTree(page);
    assert.ok(flat.some((n) => n.name === noPoint), 'the read-out in the tree');
    assert.ok(flat.some((n) => n.name === 'Kennlinie bei 15 Prozent, kein Betriebspunkt bei 715 Pascal'), 'the chart');
    await page.close();
  });
});

describe('every change heard once', () => {
  test('a slider step: the slider says its value, the announcer the new flow once, nothing when the flow stays', async () => {
    const page = await openPage();
    await recordAnnouncements(page);
    await page.keyboard.press('ArrowDown'); // 98 %: the flow stays 495
    assert.deepEqual(await heard(page), []);
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowUp'); // 105 Pa
    const said = await heard(page);
    assert.equal(said.length, 1, said.join(' | '));
    assert.match(said[0], /^Volumenstrom \d+ Kubikmeter pro Stunde$/);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-valuetext')), '105 Pascal');
    await page.close();
  });

  test('a step button says the new value, then the flow where it changed, once each; at an end that it is reached', async () => {
    const page = await openPage(tablet);
    await recordAnnouncements(page);
    const step = async (id) => {
      await page.evaluate((i) => window.heard.splice(0), id);
      await page.focus(`#${id}`);
      await page.keyboard.press('Enter');
      return heard(page);
    };
    assert.deepEqual(await step('TrackBar1-lower'), ['Lüfterstufe 98 Prozent']); // the flow stays 495
    const pressure = await step('TrackBar2-raise');
    assert.equal(pressure.length, 1, pressure.join(' | '));
    assert.match(pressure[0], /^Externe Pressung 105 Pascal, Volumenstrom \d+ Kubikmeter pro Stunde$/);
    assert.deepEqual(await step('TrackBar1-raise'), ['Lüfterstufe 99 Prozent, höchster Wert erreicht']);
    assert.deepEqual(await step('TrackBar1-raise'), ['Lüfterstufe 99 Prozent, höchster Wert erreicht'], 'again at the end');
    await page.evaluate(() => window.tessaro.slider('TrackBar2').moveTo(139)); // 25 Pa
    const bottom = await step('TrackBar2-lower');
    assert.equal(bottom.length, 1, bottom.join(' | '));
    assert.match(bottom[0], /^Externe Pressung 20 Pascal, Volumenstrom \d+ Kubikmeter pro Stunde, niedrigster Wert erreicht$/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('each slider and its buttons are one toolbar, so the screen reader keeps its mode between them', async () => {
    const page = await openPage(tablet);
    const flat = await flatTree(page, false); // a toolbar is no control of its own: not 'interesting'
    const toolbars = flat.filter((n) => n.role === 'toolbar');
    assert.deepEqual(
      toolbars.map((t) => [t.name, (t.children ?? []).map((c) => `${c.role} ${c.name}`)]),
      [
        ['Lüfterstufe in Prozent', ['slider Lüfterstufe in Prozent', 'button Lüfterstufe erhöhen', 'button Lüfterstufe verringern']],
        ['Externe Pressung in Pascal', ['slider Externe Pressung in Pascal', 'button Pressung erhöhen', 'button Pressung verringern']],
      ],
    );
    await page.close();
  });
});

describe('start', () => {
  // A screen reader begins where the focus is when the document has loaded;
  // given later, it finds the page being read out and keeps the arrow keys.
  test('the fan-level slider takes the focus before the document has loaded, keeps it, and shows its first values', async () => {
    for (let load = 0; load < 5; ++load) {
      const page = await openPage(desktop, (p) =>
        p.evaluateOnNewDocument(() => {
          window.focused = [];
          document.addEventListener('focusin', (e) => window.focused.push([e.target.id, document.readyState]), true);
        }),
      );
      const state = await page.evaluate(() => ({
        focused: window.focused,
        active: document.activeElement.id,
        valuetext: document.activeElement.getAttribute('aria-valuetext'),
        readOut: document.querySelector('#Label9 .spoken')?.textContent,
      }));
      assert.equal(state.focused.length, 1, `focused once: ${JSON.stringify(state.focused)}`);
      assert.equal(state.focused[0][0], 'TrackBar1');
      assert.notEqual(state.focused[0][1], 'complete', 'focused before the document has loaded');
      assert.deepEqual([state.active, state.valuetext, state.readOut], [
        'TrackBar1',
        '99 Prozent',
        'Volumenstrom 495 Kubikmeter pro Stunde',
      ]);
      const focused = (await flatTree(page)).find((n) => n.focused);
      assert.deepEqual([focused.role, focused.name, focused.value], ['slider', 'Lüfterstufe in Prozent', 99]);
      await page.close();
    }
  });
});

describe('the start heard', () => {
  // A screen reader says nothing of the focus it finds in a document still
  // loading, and passes over one gone again before it has come to it: a
  // moment after the load the slider's toolbar takes the focus and gives it
  // back, so that the slider is said by its name and value.
  const recordFocus = (p) =>
    p.evaluateOnNewDocument(() => {
      window.focused = [];
      document.addEventListener('focusin', (e) => window.focused.push([e.target.className, document.readyState, performance.now()]), true);
    });
  const state = (page) =>
    page.evaluate(() => ({
      focused: window.focused,
      active: document.activeElement.id,
      framed: document.activeElement.classList.contains('framed'),
      value: document.activeElement.getAttribute('aria-valuenow'),
    }));
  const settle = (ms) => new Promise((done) => setTimeout(done, ms));

  test('on the desktop and on a phone: to the toolbar a moment after the load, back to the slider a moment later, framed as before', async () => {
    for (const [name, viewport, framed] of [
      ['desktop', desktop, true],
      ['phone', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, false],
    ]) {
      const page = await openPage(viewport, recordFocus);
      await settle(2500);
      const s = await state(page);
      assert.deepEqual(
        s.focused.map(([cls, ready]) => [cls.replace(' framed', ''), ready]),
        [['track-bar', 'loading'], ['track-bar-group', 'complete'], ['track-bar', 'complete']],
        `${name}: ${JSON.stringify(s.focused)}`,
      );
      const [, toToolbar, back] = s.focused.map(([, , t]) => t);
      assert.ok(back - toToolbar >= 250, `${name}: the toolbar holds the focus ${back - toToolbar} ms`);
      assert.deepEqual([s.active, s.framed, s.value], ['TrackBar1', framed, '99'], name);
      await page.close();
    }
  });

  test('a key while the toolbar holds the focus moves the slider and gives it the focus, Tab goes on from the slider; a slider used before is left alone', async () => {
    const page = await openPage(desktop, recordFocus);
    await page.waitForFunction(() => document.activeElement.classList.contains('track-bar-group'), { timeout: 5000 });
    await page.keyboard.press('ArrowDown');
    const s = await state(page);
    assert.deepEqual([s.active, s.value, s.framed], ['TrackBar1', '98', true]);
    await settle(600);
    assert.equal((await state(page)).focused.length, 3, 'focused once more only');
    await page.close();

    const tabbed = await openPage(desktop, recordFocus);
    await tabbed.waitForFunction(() => document.activeElement.classList.contains('track-bar-group'), { timeout: 5000 });
    await tabbed.keyboard.press('Tab');
    assert.equal(await tabbed.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Externe Pressung in Pascal', 'Tab goes on from the slider');
    await tabbed.close();

    const used = await openPage(desktop, recordFocus);
    await used.keyboard.press('ArrowDown');
    await settle(2500);
    const u = await state(used);
    assert.deepEqual([u.focused.length, u.active, u.value], [1, 'TrackBar1', '98']);
    await used.close();
  });
});

// WCAG's contrast of two [r, g, b].
const luminance = (c) =>
  c.map((v) => v / 255).map((s) => (s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4)).reduce((sum, l, i) => sum + l * [0.2126, 0.7152, 0.0722][i], 0);
const contrast = (a, b) => {
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
};

// A part of the page as shown: the most frequent colour is the background,
// the next most frequent the ink; their contrast.
async function measure(page, box) {
  const png = await page.screenshot({ type: 'png', clip: box });
  const { width, height, pixels } = decodePng(png);
  const counts = new Map();
  for (let i = 0; i < width * height * 4; i += 4) {
    const key = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const sorted = [...counts].sort((a, b) => b[1] - a[1]).map(([key]) => key.split(',').map(Number));
  const [background, ink = background] = sorted;
  return { background, ink, contrast: contrast(background, ink) };
}

const labelBoxes = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.label')]
      .filter((e) => e.offsetWidth > 0)
      .map((e) => {
        const r = e.getBoundingClientRect();
        return { id: e.id, text: e.querySelector('[aria-hidden]')?.textContent ?? e.textContent, box: { x: r.x, y: r.y, width: r.width, height: r.height } };
      }),
  );

describe('themes', () => {
  test('prefers-contrast: more darkens the title to 4.5 : 1 in its own hue; every other text and the default look stay', async () => {
    // Each page measured on its own: a tab in the background draws nothing to measure.
    const measureAll = async (setUp) => {
      const page = await openPage(desktop, setUp);
      const measured = [];
      for (const l of await labelBoxes(page)) measured.push({ ...l, ...(await measure(page, l.box)) });
      await page.close();
      return measured;
    };
    const plain = await measureAll();
    const more = await measureAll(emulate('prefers-contrast', 'more'));
    for (const [i, m] of more.entries()) {
      const before = plain[i];
      console.log(`${m.id} ${m.text.padEnd(70)} ink ${m.ink} on ${m.background}: ${m.contrast.toFixed(2)} : 1 (default ${before.contrast.toFixed(2)} : 1)`);
      if (m.id === 'Label14') {
        assert.deepEqual(m.ink, [193, 0, 193], 'a darker shade of the designer fuchsia');
        assert.ok(m.contrast >= 4.5, `the title at ${m.contrast.toFixed(2)} : 1`);
        assert.deepEqual(before.ink, [255, 0, 255], 'the default look keeps the fuchsia');
      } else {
        assert.deepEqual(m, before, `${m.id} as by default`);
        assert.ok(m.contrast >= 4.5, `${m.id} at ${m.contrast.toFixed(2)} : 1`);
      }
    }
  });

  test('forced colours keep the tick marks, the groove and a filled thumb visible in system colours', async () => {
    const page = await openPage(desktop, emulate('forced-colors', 'active'));
    assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
    const parts = await page.evaluate(() =>
      Object.fromEntries(
        ['ticks', 'groove', 'thumb'].map((cls) => {
          const r = document.querySelector(`#TrackBar2 .${cls}`).getBoundingClientRect();
          return [cls, { x: r.x, y: r.y, width: r.width, height: r.height }];
        }),
      ),
    );
    // The ticks' strip and the groove half-way down, clear of the thumb.
    const ticks = await measure(page, { ...parts.ticks, height: parts.ticks.height / 2 });
    const groove = await measure(page, { x: parts.groove.x - 2, y: parts.groove.y + 20, width: parts.groove.width + 4, height: 40 });
    // Inside the thumb's edge: filled, not hollow.
    const inside = await measure(page, { x: parts.thumb.x + 2, y: parts.thumb.y + 2, width: parts.thumb.width - 4, height: parts.thumb.height - 4 });
    const face = (await measure(page, { x: parts.thumb.x - 30, y: parts.thumb.y, width: 10, height: 10 })).background;
    console.log(`forced colours: ticks ${ticks.ink} on ${ticks.background} ${ticks.contrast.toFixed(2)} : 1, groove ${groove.ink} on ${groove.background} ${groove.contrast.toFixed(2)} : 1, thumb ${inside.background} on ${face} ${contrast(inside.background, face).toFixed(2)} : 1`);
    assert.ok(ticks.contrast >= 3, `ticks at ${ticks.contrast.toFixed(2)} : 1`);
    assert.ok(groove.contrast >= 3, `groove at ${groove.contrast.toFixed(2)} : 1`);
    assert.ok(contrast(inside.background, face) >= 3, 'the thumb filled against the face');
    await page.close();
  });
});
