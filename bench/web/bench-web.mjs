// The web edition in Debian's chromium, each figure against a bare page that
// draws a canvas of the same size:
//  - first chart: from navigation to the first frame after the chart is drawn;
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

const pagePath = resolve(process.argv[2] ?? 'build-web/tessaro-q40.html');
const loads = Number(process.env.LOADS ?? 15);
const changes = Number(process.env.CHANGES ?? 400);
const viewport = { width: 957, height: 657, deviceScaleFactor: 1 };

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

async function firstChart(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    // The first frame that starts after the chart has been drawn.
    window.firstFrame = new Promise((done) => {
      const poll = () => {
        if (performance.getEntriesByName('tessaro-first-chart').length) requestAnimationFrame(() => done(performance.now()));
        else requestAnimationFrame(poll);
      };
      requestAnimationFrame(poll);
    });
  });
  await page.goto(url, { waitUntil: 'load' });
  const ms = await page.evaluate(() => window.firstFrame);
  await page.close();
  return ms;
}

async function sliderChanges(browser, url, targetExpr) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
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
  const probe = await browser.newPage();
  await probe.setViewport(viewport);
  await probe.goto(pageUrl);
  await probe.waitForFunction(() => window.tessaro?.ready === true);
  const [w, h] = await probe.$eval('#chart', (c) => [c.width, c.height]);
  await probe.close();
  const bare = join(work, 'bare.html');
  writeFileSync(bare, barePage(w, h));
  const bareUrl = pathToFileURL(bare).href;

  const pageLoads = [];
  const bareLoads = [];
  for (let i = 0; i < loads; ++i) {
    bareLoads.push(await firstChart(browser, bareUrl));
    pageLoads.push(await firstChart(browser, pageUrl));
  }
  const pageChanges = await sliderChanges(browser, pageUrl, "document.getElementById('TrackBar2')");
  const bareChanges = await sliderChanges(browser, bareUrl, 'window.bench.target');

  const size = statSync(pagePath).size;
  const f = (x) => x.toFixed(3).padStart(8);
  const first = median(pageLoads) / median(bareLoads);
  const change = median(pageChanges);
  console.log(`page: ${pagePath}`);
  console.log(`size: ${size} bytes = ${(size / 1024).toFixed(1)} KiB (target <= 400 KiB, limit 1024 KiB)`);
  console.log(`chart canvas: ${w} x ${h} pixels at one pixel per pixel`);
  console.log('                               page ms   bare ms   ratio   target');
  console.log(`first chart on screen (med.) ${f(median(pageLoads))}  ${f(median(bareLoads))}  ${(first).toFixed(2).padStart(6)}   <= 1.5x`);
  console.log(`slider change (median)       ${f(change)}  ${f(median(bareChanges))}  ${(change / median(bareChanges)).toFixed(2).padStart(6)}   <= 2 ms`);
  console.log(`slider change (95th pct.)    ${f(quantile(pageChanges, 0.95))}  ${f(quantile(bareChanges, 0.95))}`);
  console.log(`${loads} loads each, ${pageChanges.length} changes each; medians.`);
  const met = size <= 400 * 1024 && first <= 1.5 && change <= 2;
  console.log(met ? 'all targets met' : 'TARGET MISSED');
  if (!met) process.exitCode = 1;
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
