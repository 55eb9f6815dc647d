// Setting a value by touch on phones upright and on their side, as a hand
// does it: a drag from the thumb that lands within -4..+4 px of the point the
// value sits at, then taps on the slider's step buttons until the value is
// reached. Every fourth value of both sliders and both ends, each with every
// landing error from -4 to +4 px in 1 px steps.
// Prints the mean and the largest number of actions (a drag or a tap is one)
// per phone and slider; exits non-zero where a mean is above 2 or the largest
// above 4. Without step buttons on the page, a missed value takes another
// drag, with a landing error drawn from the same range.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../../tests/web/browser.mjs';

if (!process.argv[2]) throw new Error('usage: touch-bench.mjs PAGE (make bench-web)');
const pagePath = resolve(process.argv[2]);
const phones = [
  [360, 640],
  [390, 844],
  [412, 915],
  [640, 360],
  [844, 390],
].map(([width, height]) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true }));
const landingErrors = [-4, -3, -2, -1, 0, 1, 2, 3, 4];
const target = { mean: 2, largest: 4 };
const everyNth = 4;
const giveUp = 60; // actions on one value before it counts as not reachable

// The step buttons by their spoken names, for each slider's role.
const buttonNames = {
  fan_level: { lower: 'Lüfterstufe verringern', raise: 'Lüfterstufe erhöhen' },
  pressure: { lower: 'Pressung verringern', raise: 'Pressung erhöhen' },
};

// The same landing errors in a fixed order for every run: a small linear
// congruential sequence over -4..+4 px.
let seed = 12345;
const nextLandingError = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return (seed / 2147483648) * 8 - 4;
};

const browser = await launchBrowser();
const results = [];
try {
  for (const phone of phones) results.push(...(await onPhone(phone)));
} finally {
  await browser.close();
}
console.log(`page: ${pagePath}, touch, device scale ${phones[0].deviceScaleFactor}`);
console.log('phone      slider                      px/step  then          tries   mean  largest   target');
for (const r of results) {
  console.log(
    `${r.phone.padEnd(11)}${r.name.padEnd(28)}${r.span.toFixed(2).padStart(7)}  ${(r.buttons ? 'step buttons' : 'drags again ').padEnd(12)}${String(r.tries).padStart(7)}${r.mean.toFixed(2).padStart(7)}${String(r.largest).padStart(9)}   mean <= ${target.mean}, largest <= ${target.largest}`,
  );
}
const met = results.every((r) => r.mean <= target.mean && r.largest <= target.largest);
console.log(met ? 'all targets met' : 'TARGET MISSED');
if (!met) process.exitCode = 1;

// Both sliders on one phone, each value from where the last one left it.
async function onPhone(phone) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => window.tessaro?.ready === true);

  const centreOf = (handle) =>
    handle.evaluate((el) => {
      const r = el.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
  const valueOf = (name) => page.$eval(`#${name}`, (el) => Number(el.getAttribute('aria-valuenow')));
  const tap = async ({ x, y }) => {
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchEnd();
  };
  // A finger on the thumb, moved in a few steps to the landing point, lifted.
  const drag = async (name, to) => {
    const from = await centreOf(await page.$(`#${name} .thumb`));
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 2; ++i) await page.touchscreen.touchMove(from.x, from.y + ((to - from.y) * i) / 2);
    await page.touchscreen.touchEnd();
  };

  const results = [];
  for (const d of await page.evaluate(() => window.tessaro.design.trackBars)) {
    // Where each value sits: the thumb's centre at both ends, the values evenly between.
    const thumbAt = async (position) => {
      await page.evaluate((n, p) => window.tessaro.slider(n).moveTo(p), d.name, position);
      return (await centreOf(await page.$(`#${d.name} .thumb`))).y;
    };
    const top = await thumbAt(d.minimum);
    const bottom = await thumbAt(d.maximum);
    await page.evaluate((n, p) => window.tessaro.slider(n).moveTo(p), d.name, d.position);
    const values = [];
    const at = (p) => ({ p, y: top + ((p - d.minimum) / (d.maximum - d.minimum)) * (bottom - top) });
    for (let p = d.minimum; p < d.maximum; p += everyNth) values.push(at(p));
    values.push(at(d.maximum));
    const names = buttonNames[d.role];
    const lower = await page.$(`::-p-aria(${names.lower})`);
    const raise = await page.$(`::-p-aria(${names.raise})`);
    const buttons = lower && raise ? { lower: await centreOf(lower), raise: await centreOf(raise) } : null;

    const actions = [];
    for (const { p, y } of values) {
      const wanted = await page.evaluate((n, at) => {
        const s = window.tessaro.slider(n);
        const before = s.position;
        s.moveTo(at);
        const v = Number(document.getElementById(n).getAttribute('aria-valuenow'));
        s.moveTo(before);
        return v;
      }, d.name, p);
      for (const error of landingErrors) {
        let count = 1;
        await drag(d.name, y + error);
        let value = await valueOf(d.name);
        while (value !== wanted && count < giveUp) {
          if (buttons) await tap(value < wanted ? buttons.raise : buttons.lower);
          else await drag(d.name, y + nextLandingError());
          ++count;
          value = await valueOf(d.name);
        }
        actions.push(count);
      }
    }
    const mean = actions.reduce((a, b) => a + b, 0) / actions.length;
    results.push({
      phone: `${phone.width} x ${phone.height}`,
      name: d.accessibleName,
      mean,
      largest: Math.max(...actions),
      tries: actions.length,
      buttons: !!buttons,
      span: Math.abs(bottom - top) / (d.maximum - d.minimum),
    });
  }
  await page.close();
  return results;
}
