// How many ticks a short slider draws, what gives way on a narrow screen and
// which of the grid's forms a screen gets, apart from any browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseForm, spacing } from '../../web/page/phoneLayout.js';
import { drawnTicks } from '../../web/page/ticks.js';

test('a short slider draws every second, third … tick, at least 3 px apart, both ends always', () => {
  const rows = [
    // positions, length in px, the ticks drawn
    [139, 139 * 3, 140],
    [139, 292, 70],
    [139, 150, 47],
    [84, 340, 85],
  ];
  for (const [count, length, drawn] of rows) {
    const at = [...Array(count + 1).keys()].filter(drawnTicks(count, length, 3));
    assert.equal(at.length, drawn, `${count} positions over ${length} px`);
    assert.deepEqual([at[0], at.at(-1)], [0, count], 'both ends');
    const gaps = at.slice(1).map((p, i) => ((p - at[i]) * length) / count);
    assert.ok(Math.min(...gaps) >= 3 - 1e-9, `${count} over ${length}: ${Math.min(...gaps)} px apart`);
  }
});

test('on a screen too narrow for two finger-wide sliders with the margins and gaps, those give way', () => {
  const phone = { margin: 8, gap: 8, fingerSize: 44 };
  assert.deepEqual(spacing(390, phone), { margin: 8, gap: 8 });
  assert.deepEqual(spacing(98, phone), { margin: 2.5, gap: 2.5 });
  assert.deepEqual(spacing(80, phone), { margin: 0, gap: 0 });
});

test("the grid's form: step buttons beside the sliders where the read-outs' texts fit between them, else stacked, else the read-outs above; landscape only where their column fits beside", () => {
  // Between the sliders: the width less 2 × (56 + 8 + 48 + 8) = 240 px beside, 2 × (56 + 8) = 128 px stacked.
  const phone = { trackBarWidth: 56, stepButtonSize: 48 };
  const margins = { left: 8, right: 8, top: 8, bottom: 8 };
  const notch = { ...margins, left: 44 };
  const rows = [
    // viewport, edges, widths: between the sliders, all read-outs, the flow; the form, where the flow goes
    [[390, 844], margins, [100, 150, 110], 'portrait-beside', 'between'], // 134 px between
    [[390, 844], margins, [100, 150, 135], 'portrait-beside', 'under'], // the flow one pixel too wide
    [[390, 844], margins, [134, 150, 10], 'portrait-beside', 'between'], // exactly room
    [[390, 844], margins, [135, 150, 10], 'portrait-stacked', 'between'],
    [[390, 844], notch, [100, 150, 10], 'portrait-stacked', 'between'], // the notch's edge takes 36 px
    [[320, 640], margins, [100, 150, 177], 'portrait-stacked', 'under'],
    [[200, 600], margins, [100, 150, 10], 'portrait-narrow', 'under'], // 56 px stacked: the read-outs above
    [[844, 390], margins, [100, 150, 110], 'landscape-beside', undefined], // 670 px less the column of 158
    [[600, 400], margins, [100, 300, 110], 'landscape-stacked', undefined], // 148 px stacked
    [[500, 400], margins, [100, 300, 110], 'portrait-beside', 'between'], // no room for the column beside
    [[700, 700], margins, [100, 150, 110], 'portrait-beside', 'between'], // a square screen is no landscape
  ];
  for (const [[width, height], edges, [needed, readOuts, flow], form, where] of rows) {
    const at = `${width} × ${height}, ${JSON.stringify(edges)}, ${needed}/${readOuts}/${flow}`;
    const choice = chooseForm({ width, height }, 8, edges, { needed, readOuts, flow }, phone);
    assert.deepEqual(choice, where === undefined ? { form } : { form, flow: where }, at);
  }
});
