// What the page must show, from web_reference (the desktop build of the same
// C++, named by TESSARO_REFERENCE), and the chart's pixels as the page has them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import pixelmatch from 'pixelmatch';

const referencePath = process.env.TESSARO_REFERENCE;
assert.ok(referencePath && existsSync(referencePath), 'TESSARO_REFERENCE must name the web_reference program');

// Every slider position pair ("fan pressure") with its three read-outs.
export function referenceStates() {
  const table = new Map();
  const out = execFileSync(referencePath, ['states'], { encoding: 'utf8', maxBuffer: 1 << 24 });
  for (const line of out.trim().split('\n')) {
    const [f, p, ...texts] = line.split(' ');
    table.set(`${f} ${p}`, texts);
  }
  return table;
}

// The chart region's pixels after moving both sliders there, at `ratio` device pixels per pixel.
export function referenceChart(fan, pressure, ratio = 1) {
  const out = execFileSync(referencePath, ['chart', String(fan), String(pressure), String(ratio)], {
    maxBuffer: 1 << 26,
  });
  const header = out.indexOf(10);
  const [width, height] = out.subarray(0, header).toString().split(' ').map(Number);
  return { width, height, pixels: out.subarray(header + 1) };
}

// What a typed target flow comes to with both sliders at these positions:
// { positions: [fan, pressure] or null, note, spokenNote }.
export function referenceProposal(fan, pressure, typed) {
  const out = execFileSync(referencePath, ['propose', String(fan), String(pressure), typed], { encoding: 'utf8' });
  const [positions, note, spokenNote] = out.split('\n');
  return { positions: positions === 'none' ? null : positions.split(' ').map(Number), note, spokenNote };
}

// Both sliders moved as the reference moves them: the fan level first, then the pressure.
export const moveBothSliders = (page, fan, pressure) =>
  page.evaluate(
    (f, p) => {
      window.tessaro.slider('TrackBar1').moveTo(f);
      window.tessaro.slider('TrackBar2').moveTo(p);
    },
    fan,
    pressure,
  );

// The canvas's pixels, base64 to keep them small on the way out of the page.
export const canvasPixels = (page) =>
  page
    .evaluate(() => {
      const c = document.getElementById('chart');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let binary = '';
      for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return { width: c.width, height: c.height, pixels: btoa(binary) };
    })
    .then((d) => ({ ...d, pixels: Buffer.from(d.pixels, 'base64') }));

// Pixels whose colour differs at all, RGBA against RGBA: pixelmatch without
// its allowance for anti-aliasing, so each pixel stands on its own and the
// row length is of no account.
export function countDiffering(a, b) {
  if (a.length !== b.length) return Math.max(a.length, b.length) / 4;
  const aligned = (x) => (x.byteOffset % 4 ? new Uint8Array(x) : x); // pixelmatch reads whole pixels at a time
  return pixelmatch(aligned(a), aligned(b), null, a.length / 4, 1, { threshold: 0, includeAA: true });
}
