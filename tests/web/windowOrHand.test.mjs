// Where the page switches between the window and the phone arrangement,
// through the compiled rule the page embeds (the web build's
// tessaro_fit.wasm beside TESSARO_PAGE), bound as the page binds it.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { bindFit } from '../../web/page/fit.js';

const pagePath = process.env.TESSARO_PAGE;
assert.ok(pagePath && existsSync(pagePath), `the page ${pagePath} is missing: build it with make web`);
const modulePath = join(dirname(pagePath), 'src', 'web', 'tessaro_fit.wasm');
assert.ok(existsSync(modulePath), `the web build's ${modulePath} is missing: build it with make web`);
const bytes = readFileSync(modulePath);
const { windowScale } = bindFit(bytes.toString('base64'));

test('the window below 3/4 of its design size becomes the phone arrangement, by touch wherever a control or a text would be too small for a finger; above its design size it grows no further', () => {
  const rows = [
    // viewport, the window's scale by mouse and by touch, or null for the phone arrangement
    [957, 657, 1, 1],
    [1920, 1080, 1, 1],
    [718, 2000, 718 / 957, null],
    [717, 2000, null, null],
    [2000, 493, 493 / 657, null],
    [2000, 492, null, null],
    [938, 2000, 938 / 957, 938 / 957], // by touch down to 98 %: a 45 px track bar still 44 px
    [937, 2000, 937 / 957, null],
    [2000, 644, 644 / 657, 644 / 657],
    [2000, 643, 643 / 657, null],
    [768, 1024, 768 / 957, null], // a tablet upright: the window at 80 % by mouse, the hand's by touch
    [768, 1366, 768 / 957, null],
    [1024, 1366, 1, 1],
    [390, 844, null, null],
    [844, 390, null, null],
  ];
  for (const [width, height, byMouse, byTouch] of rows) {
    assert.equal(windowScale({ width, height }, false), byMouse, `${width} × ${height} by mouse`);
    assert.equal(windowScale({ width, height }, true), byTouch, `${width} × ${height} by touch`);
  }
});

test('the rule compiles on the main thread at once: no imports, and under the 4 KiB chromium compiles there', () => {
  const module = new WebAssembly.Module(bytes);
  assert.deepEqual(WebAssembly.Module.imports(module), []);
  assert.ok(bytes.length < 4096, `${bytes.length} bytes`);
});
