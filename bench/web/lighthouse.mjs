// Lighthouse on the installable site served from 127.0.0.1, with its mobile
// preset (a mid-range phone, throttled) in Debian's chromium, runs taking
// turns with a bare page served the same way that puts a pixel buffer of the
// chart's size on a canvas under a heading (a canvas alone has no largest
// contentful paint): what any page that shows such a chart costs.
// Prints the medians of both, their ratios, the machine's benchmark index and
// the audits the site failed; exits non-zero where a target is missed. Not a
// test: the figures depend on the machine's load.
//   node bench/web/lighthouse.mjs SITE_DIR   (make bench-web; RUNS=5 runs each)
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import lighthouse from 'lighthouse';
import { screenEmulationMetrics } from 'lighthouse/core/config/constants.js';
import { launchBrowser } from '../../tests/web/browser.mjs';
import { serveFolder } from '../../tests/web/static-server.mjs';

if (!process.argv[2]) throw new Error('usage: lighthouse.mjs SITE_DIR (make bench-web)');
const siteDir = resolve(process.argv[2]);
const runs = Number(process.env.RUNS ?? 5);
const phone = screenEmulationMetrics.mobile;

// Per metric: the audit, how it is shown, and the most the site may take against the bare page.
const metrics = [
  { id: 'first-contentful-paint', label: 'first contentful paint', unit: 'ms', ratio: 1.2 },
  { id: 'largest-contentful-paint', label: 'largest contentful paint', unit: 'ms', ratio: 1.3 },
  { id: 'total-blocking-time', label: 'total blocking time', unit: 'ms', ratio: 2 },
  { id: 'speed-index', label: 'speed index', unit: 'ms' },
  { id: 'max-potential-fid', label: 'longest task', unit: 'ms' },
];
const performanceTarget = 95;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function barePage({ width, height, cssWidth, cssHeight }) {
  return `<!doctype html><html lang="de"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Bare</title>
<style>html,body{margin:0}canvas{display:block;width:${cssWidth}px;height:${cssHeight}px}</style></head><body>
<h1 style="margin:8px;font:bold 20px sans-serif">Volumenstrom</h1>
<canvas id="c" width="${width}" height="${height}"></canvas><script>
const pixels = new Uint8ClampedArray(${width * height * 4});
for (let i = 0; i < pixels.length; i += 4) { pixels[i] = 255; pixels[i + 1] = 192; pixels[i + 2] = 192; pixels[i + 3] = 255; }
document.getElementById('c').getContext('2d', { alpha: false }).putImageData(new ImageData(pixels, ${width}, ${height}), 0, 0);
</script></body></html>`;
}

// The chart's canvas on the preset's phone, in device and CSS pixels.
async function chartOnPhone(url) {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: phone.deviceScaleFactor, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => window.tessaro?.ready === true);
    return await page.$eval('#chart', (c) => {
      const box = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: box.width, cssHeight: box.height };
    });
  } finally {
    await browser.close();
  }
}

// One Lighthouse run in a fresh browser, so that nothing compiled or cached carries over.
async function audit(url) {
  const browser = await launchBrowser();
  try {
    const { lhr } = await lighthouse(url, { output: 'json', logLevel: 'error' }, undefined, await browser.newPage());
    if (lhr.runtimeError) throw new Error(`Lighthouse on ${url}: ${lhr.runtimeError.message}`);
    return lhr;
  } finally {
    await browser.close();
  }
}

const site = await serveFolder(siteDir);
const work = mkdtempSync(join(tmpdir(), 'tessaro-lighthouse-'));
try {
  const chart = await chartOnPhone(site.url);
  writeFileSync(join(work, 'index.html'), barePage(chart));
  const bare = await serveFolder(work);
  const results = { site: [], bare: [] };
  try {
    for (let i = 0; i < runs; ++i) {
      // Taking turns, and each first in every other round, so a change in the machine's load falls on both.
      const order = i % 2 ? ['site', 'bare'] : ['bare', 'site'];
      for (const which of order) results[which].push(await audit(which === 'site' ? site.url : bare.url));
    }
  } finally {
    await bare.close();
  }

  const { lighthouseVersion, configSettings, environment } = results.site[0];
  console.log(`Lighthouse ${lighthouseVersion}, ${configSettings.formFactor} preset, ${environment.hostUserAgent}`);
  console.log(`site: ${siteDir}; bare page: a ${chart.width} x ${chart.height} pixel buffer on a canvas (the chart on the preset's phone)`);
  const benchmarkIndex = median([...results.site, ...results.bare].map((r) => r.environment.benchmarkIndex));
  // Lighthouse's own measure of the machine's speed: its simulated phone is 4 times slower than what it measured.
  console.log(`machine's benchmark index: ${Math.round(benchmarkIndex)} (median of ${runs * 2} runs)`);

  const of = (which, pick) => median(results[which].map(pick));
  const f = (x) => String(Math.round(x)).padStart(8);
  console.log(`${''.padEnd(28)}    site     bare   ratio   target`);
  let met = true;
  for (const m of metrics) {
    const s = of('site', (r) => r.audits[m.id].numericValue);
    const b = of('bare', (r) => r.audits[m.id].numericValue);
    // Where the bare page blocks nothing, the site must not either.
    const ok = m.ratio === undefined || s <= m.ratio * b;
    met &&= ok;
    const ratio = b > 0 ? (s / b).toFixed(2) : s > 0 ? 'inf' : '-';
    console.log(`${`${m.label}, ${m.unit}`.padEnd(28)}${f(s)} ${f(b)} ${ratio.padStart(7)}   ${m.ratio ? `<= ${m.ratio}x` : ''}${ok ? '' : '  MISSED'}`);
  }
  const score = of('site', (r) => r.categories.performance.score * 100);
  const bareScore = of('bare', (r) => r.categories.performance.score * 100);
  met &&= score >= performanceTarget;
  console.log(`${'performance'.padEnd(28)}${f(score)} ${f(bareScore)}         >= ${performanceTarget}`);
  console.log(`medians of ${runs} runs each, taking turns.`);

  console.log("site's other categories (medians):");
  for (const id of Object.keys(results.site[0].categories)) {
    if (id === 'performance') continue;
    console.log(`  ${results.site[0].categories[id].title.padEnd(18)}${f(of('site', (r) => r.categories[id].score * 100))}`);
  }
  console.log("audits the site failed (in how many runs):");
  const failed = new Map();
  for (const lhr of results.site) {
    for (const category of Object.values(lhr.categories)) {
      for (const ref of category.auditRefs) {
        const a = lhr.audits[ref.id];
        if (a.score === null || a.score >= 0.9 || a.scoreDisplayMode === 'informative') continue;
        const key = `${category.title}: ${a.id}, ${a.title}`;
        const seen = failed.get(key) ?? [];
        failed.set(key, [...seen, a.displayValue ?? '']);
      }
    }
  }
  for (const [key, values] of failed) {
    const shown = values.filter(Boolean);
    console.log(`  ${key} (${values.length} of ${runs}${shown.length ? `: ${shown.join(', ')}` : ''})`);
  }
  if (!failed.size) console.log('  none');
  console.log(met ? 'all targets met' : 'TARGET MISSED');
  if (!met) process.exitCode = 1;
} finally {
  await site.close();
  rmSync(work, { recursive: true, force: true });
}
