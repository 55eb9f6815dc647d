// Lighthouse on the installable site served from 127.0.0.1, with its mobile
// preset (a mid-range phone, throttled) in Debian's chromium, runs taking
// turns with two pages served the same way:
//  - the floor: the site's own texts in its own bundled faces (the same font
//    data, loaded the same way, the texts shown once their faces are there)
//    beside a canvas of the chart's size that a pixel buffer is put on: what
//    any page that shows these words and such a chart costs;
//  - the bare page: a pixel buffer of the chart's size on a canvas under a
//    heading (a canvas alone has no largest contentful paint), for context.
// Prints the medians of each, the site's ratios to both, the machine's
// benchmark index and the audits the site failed; exits non-zero where a
// target against the floor is missed. Not a test: the figures depend on the
// machine's load.
//   node bench/web/lighthouse.mjs SITE_DIR   (make bench-web; RUNS=5 runs each)
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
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

// Per metric: the audit, how it is shown, and the most the site may take
// against the floor (`ratio`), or else below `under` ms.
const metrics = [
  { id: 'first-contentful-paint', label: 'first contentful paint', unit: 'ms', ratio: 1.1 },
  { id: 'largest-contentful-paint', label: 'largest contentful paint', unit: 'ms', ratio: 1.1 },
  { id: 'total-blocking-time', label: 'total blocking time', unit: 'ms', ratio: 2, under: 50 },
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

// The site's texts (each visible label's design text, its size, weight and
// colour) and its font data, as its document holds them.
function siteTexts(html) {
  const constant = (name) => JSON.parse(html.match(new RegExp(`const ${name} = (\\{.*?\\});\\n`, 's'))[1]);
  const design = constant('tessaroDesign');
  const byName = Object.fromEntries(design.labels.map((l) => [l.name, l]));
  const texts = design.phone.labels.map(({ name }) => byName[name]).map((l) => ({ text: l.text, px: l.fontPixels, bold: l.bold, colour: l.colour }));
  return { fonts: constant('tessaroFonts'), texts };
}

// The floor: those texts in those faces beside the chart's canvas, the texts
// added once their faces are loaded, as the site does.
function floorPage({ width, height, cssWidth, cssHeight }, { fonts, texts }) {
  return `<!doctype html><html lang="de"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Floor</title>
<style>html,body{margin:0}body{display:flex;flex-wrap:wrap;gap:8px;padding:8px;font-family:'Liberation Sans',sans-serif}
p{margin:0;line-height:1.15;white-space:pre-wrap}canvas{display:block;width:${cssWidth}px;height:${cssHeight}px}</style></head><body>
<div id="t"></div><canvas id="c" width="${width}" height="${height}"></canvas><script>
const fonts = ${JSON.stringify(fonts)};
const texts = ${JSON.stringify(texts)};
const decode = (b) => Uint8Array.from(atob(b), (c) => c.charCodeAt(0));
const faces = [['normal', fonts.regular], ['bold', fonts.bold], ['normal', fonts.messages.face, fonts.messages.unicodeRange]].map(([weight, b, unicodeRange = 'U+0-10FFFF']) => {
  const face = new FontFace('Liberation Sans', decode(b), { weight, unicodeRange });
  document.fonts.add(face);
  return face.load();
});
Promise.all(faces).then(() => {
  for (const t of texts) {
    const p = document.createElement('p');
    p.textContent = t.text;
    p.style.cssText = 'font-size:' + t.px + 'px;font-weight:' + (t.bold ? 'bold' : 'normal') + ';color:rgb(' + t.colour.join(',') + ')';
    document.getElementById('t').append(p);
  }
});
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
  for (const [folder, html] of [
    ['bare', barePage(chart)],
    ['floor', floorPage(chart, siteTexts(readFileSync(join(siteDir, 'index.html'), 'utf8')))],
  ]) {
    mkdirSync(join(work, folder));
    writeFileSync(join(work, folder, 'index.html'), html);
  }
  const floor = await serveFolder(join(work, 'floor'));
  const bare = await serveFolder(join(work, 'bare'));
  const urls = { site: site.url, floor: floor.url, bare: bare.url };
  const results = { site: [], floor: [], bare: [] };
  try {
    for (let i = 0; i < runs; ++i) {
      // Taking turns, each round in another order, so a change in the machine's load falls on all three.
      const order = [['site', 'floor', 'bare'], ['floor', 'bare', 'site'], ['bare', 'site', 'floor']][i % 3];
      for (const which of order) results[which].push(await audit(urls[which]));
    }
  } finally {
    await floor.close();
    await bare.close();
  }

  const { lighthouseVersion, configSettings, environment } = results.site[0];
  console.log(`Lighthouse ${lighthouseVersion}, ${configSettings.formFactor} preset, ${environment.hostUserAgent}`);
  console.log(`site: ${siteDir}`);
  console.log(`floor: the site's ${siteTexts(readFileSync(join(siteDir, 'index.html'), 'utf8')).texts.length} texts in its bundled faces beside a ${chart.width} x ${chart.height} pixel buffer on a canvas (the chart on the preset's phone)`);
  console.log(`bare page: that pixel buffer on a canvas under a heading`);
  const everyRun = Object.values(results).flat();
  const benchmarkIndex = median(everyRun.map((r) => r.environment.benchmarkIndex));
  // Lighthouse's own measure of the machine's speed: its simulated phone is 4 times slower than what it measured.
  console.log(`machine's benchmark index: ${Math.round(benchmarkIndex)} (median of ${everyRun.length} runs)`);

  const of = (which, pick) => median(results[which].map(pick));
  const f = (x) => String(Math.round(x)).padStart(8);
  const ratioText = (s, b) => (b > 0 ? (s / b).toFixed(2) : s > 0 ? 'inf' : '-').padStart(7);
  console.log(`${''.padEnd(28)}    site    floor     bare  /floor   /bare   target (against the floor)`);
  let met = true;
  for (const m of metrics) {
    const s = of('site', (r) => r.audits[m.id].numericValue);
    const fl = of('floor', (r) => r.audits[m.id].numericValue);
    const b = of('bare', (r) => r.audits[m.id].numericValue);
    const ok = m.ratio === undefined || s <= m.ratio * fl || (m.under !== undefined && s < m.under);
    met &&= ok;
    const target = m.ratio ? `<= ${m.ratio}x${m.under ? ` or < ${m.under} ms` : ''}` : '';
    console.log(`${`${m.label}, ${m.unit}`.padEnd(28)}${f(s)} ${f(fl)} ${f(b)} ${ratioText(s, fl)} ${ratioText(s, b)}   ${target}${ok ? '' : '  MISSED'}`);
  }
  const score = of('site', (r) => r.categories.performance.score * 100);
  met &&= score >= performanceTarget;
  const scores = ['site', 'floor', 'bare'].map((w) => f(of(w, (r) => r.categories.performance.score * 100))).join(' ');
  console.log(`${'performance'.padEnd(28)}${scores}                   >= ${performanceTarget}`);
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
