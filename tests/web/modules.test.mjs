// The page's script apart from any browser: where a pointer puts a slider,
// where keys take it at the ends of its range, how the stage meets device
// pixels, and the bundle that joins the modules into the page's one script.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { bundle } from '../../web/bundle.mjs';
import { fitStage } from '../../web/page/layout.js';
import { keyTarget, positionAt, trackOf } from '../../web/page/trackBar.js';

// The window's two track bars: ranges, the slider's length and the thumb's.
const look = { thumbLength: 20 };
const fanLevel = { minimum: 15, maximum: 99, height: 393, lineStep: 1, pageStep: 2 };
const pressure = { minimum: 1, maximum: 140, height: 393, lineStep: 1, pageStep: 2 };

describe('track bar', () => {
  for (const [name, d] of [
    ['fan level', fanLevel],
    ['pressure', pressure],
  ]) {
    test(`${name}: a pointer on a thumb's centre picks its position, between two the nearer, past an end the end`, () => {
      const { first, step } = trackOf(d, look);
      const along = (y) => y / d.height;
      for (let p = d.minimum; p <= d.maximum; ++p) {
        const centre = first + (p - d.minimum) * step;
        assert.equal(positionAt(d, look, along(centre)), p, `on the centre of ${p}`);
        assert.equal(positionAt(d, look, along(centre - 0.45 * step)), p, `just above the centre of ${p}`);
        assert.equal(positionAt(d, look, along(centre + 0.45 * step)), p, `just below the centre of ${p}`);
      }
      for (const [at, expected] of [
        [-0.5, d.minimum], // above the slider, the finger dragged on past its top
        [0, d.minimum],
        [1, d.maximum],
        [1.5, d.maximum],
      ]) {
        assert.equal(positionAt(d, look, at), expected, `at ${at} of the height`);
      }
    });
  }

  test('keys step by a line or a page, Home and End go to the ends, and no key leaves the range', () => {
    const d = pressure;
    const rows = [
      // key, from, to
      ['ArrowUp', 70, 69],
      ['ArrowLeft', 70, 69],
      ['ArrowDown', 70, 71],
      ['ArrowRight', 70, 71],
      ['PageUp', 70, 68],
      ['PageDown', 70, 72],
      ['Home', 70, 1],
      ['End', 70, 140],
      ['ArrowUp', 1, 1],
      ['PageUp', 2, 1],
      ['ArrowDown', 140, 140],
      ['PageDown', 139, 140],
      ['Home', 1, 1],
      ['End', 140, 140],
      ['Tab', 70, undefined],
      ['a', 70, undefined],
      ['toString', 70, undefined], // a name every object has, not a key of the track bar
    ];
    for (const [key, from, to] of rows) assert.equal(keyTarget(d, key, from), to, `${key} from ${from}`);
  });
});

describe('layout', () => {
  const design = { window: { width: 957, height: 657 }, chartRegion: { left: 202, top: 146, width: 562, height: 392 } };

  test('the stage and the chart start on device pixels and fill the viewport at its fitted scale, centred', () => {
    const onDevicePixel = (v, dpr) => Math.abs(v * dpr - Math.round(v * dpr)) < 1e-9;
    for (const [width, height, dpr, scale] of [
      // viewport, density, the design fitted to the viewport
      [390, 844, 3, 390 / 957],
      [844, 390, 3, 390 / 657],
      [1300, 701, 1.5, 701 / 657],
      [1001, 999, 1.25, 1001 / 957],
    ]) {
      const fit = fitStage({ width, height }, dpr, design, scale);
      const at = `${width} × ${height} at ${dpr}`;
      assert.equal(fit.scale, scale, at);
      assert.equal(fit.ratio, fit.scale * dpr, at);
      for (const v of [fit.left, fit.top, ...Object.values(fit.chart)]) assert.ok(onDevicePixel(v, dpr), `${at}: ${v}`);
      const spare = [width - 957 * fit.scale, height - 657 * fit.scale];
      assert.ok(Math.abs(fit.left - spare[0] / 2) <= 0.5 / dpr && Math.abs(fit.top - spare[1] / 2) <= 0.5 / dpr, `${at}: centred`);
    }
    assert.deepEqual(fitStage({ width: 957, height: 657 }, 1, design, 1), {
      scale: 1,
      left: 0,
      top: 0,
      ratio: 1,
      chart: design.chartRegion,
    });
  });
});

describe('bundle', () => {
  const join = (files) => bundle('/m/main.js', (path) => files[path.replace(/^.*\//, '')]);
  const run = (script) => new Function(`${script}; return globalThis.bundled;`)();

  test('modules come after the modules they import, with the names they import', () => {
    const script = join({
      'main.js': "import { twice as double } from './twice.js';\nimport { base } from './base.js';\nglobalThis.bundled = double(base);",
      'twice.js': "import { base } from './base.js';\nexport function twice(x) {\n  return 2 * x + base - base;\n}",
      'base.js': 'export const base = 21;',
    });
    assert.equal(run(script), 42);
    delete globalThis.bundled;
  });

  test('an import of a name the module does not export, a form it does not join, or a cycle stops the build', () => {
    const rows = [
      [{ 'main.js': "import { tripled } from './twice.js';", 'twice.js': 'export const twice = 2;' }, /has no export tripled/],
      [{ 'main.js': 'export default 42;' }, /not a form this bundle joins/],
      [{ 'main.js': "import './side.js';" }, /not a form this bundle joins/],
      [{ 'main.js': "import { a } from './a.js';", 'a.js': "import { b } from './main.js';\nexport const a = 1;" }, /imports itself/],
    ];
    for (const [files, message] of rows) assert.throws(() => join(files), message);
  });
});
