// The web edition in Debian's chromium, each figure against a bare page that
// draws a canvas of the same size:
//  - first chart: from navigation to the end of the first frame that shows it,
//    at the design size and on a phone by touch (the staged start), with the
//    first contentful paint before it (the phone's texts, painted first);
//  - slider change: a key event on a slider until its chart is in the canvas
//    and its read-outs are laid out (the handler's whole run; the compositor
//    shows it with the next frame), against putting the same pixels up.
// Prints medians, their ratios and the page's size, and exits non-zero when a
// target is missed. Not a test: the figures depend on the machine's load.
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../../tests/web/browser.mjs';

if (!process.argv[2]) throw new Error('usage: bench-web.mjs PAGE (make bench-web)');
const pagePath = resolve(process.argv[2]);
const loads = Number(process.env.LOADS ?? 25);
const changes = Number(process.env.CHANGES ?? 400);
const viewport = { width: 957, height: 657, deviceScaleFactor: 1 }; // the design size
const large = { width: 1920, height: 1080, deviceScaleFactor: 1 }; // the chart scaled up, more pixels
const phone = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true }; // Lighthouse's

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];

// The floor: a page that puts a same-size pixel buffer on a canvas at load and on every key.
function barePage(width, height) {
  return `<!doctype html><html><head><meta charset="utf-8"><style>html,body{margin:0}</style></head><body>
<canvas id="c" width="${width}" height="${height}" tabindex="0"></canvas><script>
const c = document.getElementById('c');
const g = c.getContext('2d', { alpha: false });
const pixels = new Uint8ClampedArray(${width * height * 4});
let shade = 0;
const draw = () => {
  shade = (shade + 1) & 255;
  for (let i = 0; i < pixels.length; i += 4) { pixels[i] = shade; pixels[i + 1] = 192; pixels[i + 2] = 192; pixels[i + 3] = 255; }
  g.putImageData(new ImageData(pixels, ${width}, ${height}), 0, 0);
};
c.addEventListener('keydown', (e) => { e.preventDefault(); draw(); });
draw();
performance.mark('tessaro-first-chart');
window.bench = { target: c };
</script></body></html>`;
}

// Milliseconds from navigation to the first chart on screen, and to the first contentful paint.
async function firstChart(browser, url, size = viewport) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.evaluateOnNewDocument(() => {
    // The end of the first frame that renders the drawn chart: the frame's
    // animation callbacks see the chart drawn, and a task queued from there
    // runs once that frame's style, layout and paint are done.
    window.firstFrame = new Promise((done) => {
      const poll = () => {
        if (performance.getEntriesByName('tessaro-first-chart').length) setTimeout(() => done(performance.now()), 0);
        else requestAnimationFrame(poll);
      };
      requestAnimationFrame(poll);
    });
  });
  await page.goto(url, { waitUntil: 'load' });
  const ms = await page.evaluate(async () => ({
    chart: await window.firstFrame,
    // reported once the frame is presented, which may be after the chart's
    paint: await new Promise((done) =>
      new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) done(entry.startTime);
      }).observe({ type: 'paint', buffered: true }),
    ),
  }));
  await page.close();
  return ms;
}

async function sliderChanges(browser, url, targetExpr, size = viewport) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('tessaro-first-chart').length > 0);
  const times = await page.evaluate(
    (expr, n) => {
      const target = eval(expr);
      const out = [];
      for (let i = 0; i < n; ++i) {
        // Down, then back up: every change is a real move and a full redraw.
        const key = i % 2 ? 'ArrowUp' : 'ArrowDown';
        const t0 = performance.now();
        target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        out.push(performance.now() - t0);
      }
      return out;
    },
    targetExpr,
    changes,
  );
  await page.close();
  return times.slice(Math.floor(changes / 10)); // after warming up
}

const browser = await launchBrowser();
const work = mkdtempSync(join(tmpdir(), 'tessaro-bench-'));
try {
  const pageUrl = pathToFileURL(pagePath).href;
  const chartSize = async (size) => {
    const probe = await browser.newPage();
    await probe.setViewport(size);
    await probe.goto(pageUrl);
    await probe.waitForFunction(() => window.tessaro?.ready === true);
    const wh = await probe.$eval('#chart', (c) => [c.width, c.height]);
    await probe.close();
    return wh;
  };
  const [w, h] = await chartSize(viewport);
  const bare = join(work, 'bare.html');
  writeFileSync(bare, barePage(w, h));
  const bareUrl = pathToFileURL(bare).href;
  const [lw, lh] = await chartSize(large);
  const bareLarge = join(work, 'bare-large.html');
  writeFileSync(bareLarge, barePage(lw, lh));
  const bareLargeUrl = pathToFileURL(bareLarge).href;

  const [pw, ph] = await chartSize(phone);
  const barePhone = join(work, 'bare-phone.html');
  writeFileSync(barePhone, barePage(pw, ph));
  const barePhoneUrl = pathToFileURL(barePhone).href;

  const pageLoads = [];
  const bareLoads = [];
  const phoneLoads = [];
  const barePhoneLoads = [];
  for (let i = 0; i < loads; ++i) {
    bareLoads.push(await firstChart(browser, bareUrl));
    pageLoads.push(await firstChart(browser, pageUrl));
    barePhoneLoads.push(await firstChart(browser, barePhoneUrl, phone));
    phoneLoads.push(await firstChart(browser, pageUrl, phone));
  }
  const charts = (xs) => xs.map((x) => x.chart);
  const paints = (xs) => xs.map((x) => x.paint);
  const pageChanges = await sliderChanges(browser, pageUrl, "document.getElementById('TrackBar2')");
  const bareChanges = await sliderChanges(browser, bareUrl, 'window.bench.target');
  const largeChanges = await sliderChanges(browser, pageUrl, "document.getElementById('TrackBar2')", large);
  const bareLargeChanges = await sliderChanges(browser, bareLargeUrl, 'window.bench.target', large);

  const size = statSync(pagePath).size;
  const f = (x) => x.toFixed(3).padStart(9);
  const row = (name, page, bare, target) =>
    console.log(`${name.padEnd(44)}${f(page)} ${f(bare)} ${(page / bare).toFixed(2).padStart(7)}   ${target}`);
  const first = median(charts(pageLoads)) / median(charts(bareLoads));
  const change = median(pageChanges);
  const largeChange = median(largeChanges);
  console.log(`page: ${pagePath}`);
  console.log(`size: ${size} bytes = ${(size / 1024).toFixed(1)} KiB (target <= 400 KiB, limit 1024 KiB)`);
  console.log(`${''.padEnd(44)}  page ms   bare ms   ratio   target`);
  row('first chart on screen', median(charts(pageLoads)), median(charts(bareLoads)), '<= 1.5x');
  row(`first contentful paint, phone ${phone.width} x ${phone.height}`, median(paints(phoneLoads)), median(paints(barePhoneLoads)), 'context');
  row(`first chart on screen, phone (${pw} x ${ph} chart)`, median(charts(phoneLoads)), median(charts(barePhoneLoads)), 'context');
  row(`slider change, ${w} x ${h} chart (957 x 657)`, change, median(bareChanges), '<= 2 ms');
  row('  95th percentile', quantile(pageChanges, 0.95), quantile(bareChanges, 0.95), '');
  row(`slider change, ${lw} x ${lh} chart (1920 x 1080)`, largeChange, median(bareLargeChanges), '<= 2 ms');
  console.log(`${loads} loads each, ${pageChanges.length} changes each; medians.`);
  const met = size <= 400 * 1024 && first <= 1.5 && change <= 2 && largeChange <= 2;
  console.log(met ? 'all targets met' : 'TARGET MISSED');
  if (!met) process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
