// Where the page switches between the window and the phone arrangement,
// apart from any browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { windowScale } from '../../web/page/phoneLayout.js';

test('the window below 3/4 of its design size becomes the phone arrangement; above its design size it grows no further', () => {
  const design = { window: { width: 957, height: 657 }, phone: { smallestWindowPercent: 75, largestWindowPercent: 100 } };
  const rows = [
    // viewport, the window's scale or null for the phone arrangement
    [957, 657, 1],
    [1920, 1080, 1],
    [718, 2000, 718 / 957],
    [717, 2000, null],
    [2000, 493, 493 / 657],
    [2000, 492, null],
    [768, 1024, 768 / 957], // a portrait tablet shows the window at 80 %
    [390, 844, null],
    [844, 390, null],
  ];
  for (const [width, height, scale] of rows) assert.equal(windowScale({ width, height }, design), scale, `${width} × ${height}`);
});
