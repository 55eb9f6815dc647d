import { px } from './css.js';
import { shownText } from './labels.js';
import { drawTicks, drawnTicks } from './ticks.js';
import { trackOf } from './trackBar.js';

// The window's controls arranged for a phone in the hand, from the design's
// `phone` data, in CSS pixels. The browser lays them out: the style sheet's
// grid under `data-arrangement="phone"` places the header, the read-outs, a
// column per slider with its step buttons, and the chart, and reflows them at
// any width and zoom. This script only picks which of the grid's forms fits
// the viewport (`data-phone`), as a person would by looking:
//   portrait-beside / -stacked / -narrow: the header across the top, the
//     sliders down the sides with the fan level's and pressure's read-outs
//     between them, the step buttons beside each slider, or above and below
//     it where the width is short, or those read-outs above the sliders
//     where it is shorter still; the flow under them too where the room
//     between the sliders keeps its texts whole (`data-flow`), else under
//     the sliders; the chart under that, or below the first screen where it
//     would leave the sliders too short for a fine drag;
//   landscape-beside / -stacked: the sliders down the screen's sides and
//     the read-outs right of the fan level's, held there while the page
//     scrolls; between the sliders the chart at the top, on the first
//     screen with them, and the header under it.
// and sizes the chart, which the C++ side draws at the screen's density.

// The margin and the gap on a screen `width` px wide: the design's, less where
// two finger-wide sliders would not fit beside each other with them.
export function spacing(width, phone) {
  const spare = Math.max(0, (width - 2 * phone.fingerSize) / 4);
  return { margin: Math.min(phone.margin, spare), gap: Math.min(phone.gap, spare) };
}

// The room between the sliders on a screen `viewport` wide, inside the page's
// `edges`, with the step buttons beside them or stacked, and less `aside`
// (the read-outs' column right of them).
function between(viewport, gap, edges, phone, aside = 0) {
  const content = viewport.width - edges.left - edges.right - aside;
  return {
    beside: content - 2 * (phone.trackBarWidth + gap + phone.stepButtonSize + gap),
    stacked: content - 2 * (Math.max(phone.trackBarWidth, phone.stepButtonSize) + gap),
  };
}

// The grid's form for a viewport: the step buttons beside the sliders where
// the room between them keeps the read-outs' (or the header's) widest line
// whole, for the longest sliders; else stacked; on the narrowest screens the
// read-outs go above the sliders. A landscape screen takes the sliders down
// its sides where the read-outs' column fits beside them. `widths`: of the
// read-outs between the sliders (`needed`), of all of them (`readOuts`) and of
// the flow's texts (`flow`). Returns the form and, in portrait, where the flow goes.
export function chooseForm(viewport, gap, edges, widths, phone) {
  const { needed } = widths;
  const form = (room) => (room.beside >= needed ? 'beside' : room.stacked >= needed ? 'stacked' : null);
  const landscape =
    viewport.width > viewport.height && form(between(viewport, gap, edges, phone, widths.readOuts + gap));
  if (landscape) return { form: `landscape-${landscape}` };
  const room = between(viewport, gap, edges, phone);
  const portrait = form(room) ?? 'narrow';
  const flow = portrait !== 'narrow' && room[portrait] >= widths.flow ? 'between' : 'under';
  return { form: `portrait-${portrait}`, flow };
}

// The groups the style sheet's grid places, made once: the header, the
// read-outs (fan level, pressure, flow) and a column per slider, which its
// track bar and step buttons go into. In the window's arrangement they make
// no box of their own (`display: contents`), so every control keeps its
// place in the window. Returns the columns by the sliders' roles and the
// function that lays the phone arrangement out.
export function makePhoneArrangement(stage, chart, design) {
  const root = document.documentElement;
  const page = stage.parentElement;
  const phone = design.phone;
  const group = (name, parent) => {
    const el = document.createElement('div');
    el.className = `group ${name}`;
    parent.append(el);
    return el;
  };
  const header = group('header', stage);
  const readOuts = group('read-outs', stage);
  const groups = {
    header,
    fanLevel: group('fan-level', readOuts),
    pressure: group('pressure', readOuts),
    flow: group('flow', readOuts),
  };
  // In reading order on the page too, for screen readers: title, instructions, fan level, pressure, flow.
  for (const l of phone.labels) groups[l.group].append(document.getElementById(l.name));
  const columns = {};
  for (const d of design.trackBars) {
    columns[d.role] = group('column', stage);
    columns[d.role].dataset.role = d.role;
  }
  // A read-out between the sliders needs the widest of these texts on one
  // line; the column of them all beside the sliders, the widest of all.
  const readOutLabels = phone.labels.filter((l) => l.group !== 'header');
  const unbroken = readOutLabels
    .filter((l) => l.group !== 'flow')
    .map((l) => document.getElementById(l.name));
  const readOutTexts = readOutLabels.map((l) => document.getElementById(l.name));
  const flowTexts = readOutLabels.filter((l) => l.group === 'flow').map((l) => document.getElementById(l.name));
  const region = design.chartRegion;
  const look = design.trackBarLook;

  const box = (el) => el.getBoundingClientRect();
  // The page's padding, which keeps clear of a notch: read where the style
  // sheet registers it as lengths, which takes no layout.
  const edges = () => {
    const style = getComputedStyle(page);
    const read = (side) => {
      const registered = parseFloat(style.getPropertyValue(`--edge-${side}`));
      return Number.isFinite(registered) ? registered : parseFloat(style.getPropertyValue(`padding-${side}`));
    };
    return { left: read('left'), right: read('right'), top: read('top'), bottom: read('bottom') };
  };
  let lastEdges;
  // A label's longest line at its size here, in whole pixels, measured on a
  // canvas in the page's face: choosing the grid's form lays nothing out.
  const pen = document.createElement('canvas').getContext('2d');
  const family = getComputedStyle(document.body).fontFamily;
  const fontOf = Object.fromEntries(
    design.labels.map((d) => [d.name, `${d.bold ? 'bold' : 'normal'} ${px(d.fontPixels)} ${family}`]),
  );
  const lineWidth = (el) => {
    pen.font = fontOf[el.id];
    return Math.max(...shownText(el).split('\n').map((line) => Math.ceil(pen.measureText(line).width)));
  };
  const widest = (labels) => Math.max(...labels.map(lineWidth));
  const show = (choice) => {
    root.dataset.phone = choice.form;
    if (choice.flow) root.dataset.flow = choice.flow;
    else delete root.dataset.flow;
    return choice;
  };
  // The track bars laid out so far (none while the texts are painted first).
  const trackBars = () => design.trackBars.map((d) => [d, document.getElementById(d.name)]).filter(([, el]) => el);
  const trackLength = () => Math.min(...trackBars().map(([, el]) => box(el).height));
  const sizeChart = (width, dpr) => {
    // Whole device pixels, as the C++ side counts them at that density.
    const pixels = Math.max(1, Math.floor(width * dpr));
    const ratio = pixels / region.width;
    const high = Math.floor(region.height * ratio + 1e-9);
    Object.assign(chart.style, { width: px(pixels / dpr), height: px(high / dpr) });
    return ratio;
  };

  // Lays the page out at `viewport` (CSS px) and `dpr`; returns the density
  // the chart is to be drawn at, in device pixels per design pixel.
  return {
    columns,
    arrange(viewport, dpr) {
      root.dataset.arrangement = 'phone';
      const { margin, gap } = spacing(viewport.width, phone);
      const properties = {
        '--phone-margin': px(margin),
        '--phone-gap': px(gap),
        '--phone-bar': px(phone.trackBarWidth),
        '--phone-button': px(phone.stepButtonSize),
        '--phone-finger': px(phone.fingerSize),
        '--phone-thumb-width': px(phone.thumbTouchWidth),
        '--phone-thumb-length': px(phone.thumbTouchLength),
      };
      for (const [name, value] of Object.entries(properties)) root.style.setProperty(name, value);
      // The form is chosen from the texts' widths and the page's edges
      // alone, set before anything is laid out: the first guess takes the
      // edges of the last time (or the margins), and is set again only where
      // the edges read then change it.
      const widths = { needed: widest(unbroken), readOuts: widest(readOutTexts), flow: widest(flowTexts) };
      const choice = (edges) => chooseForm(viewport, gap, edges, widths, phone);
      show(choice(lastEdges ?? { left: margin, right: margin, top: margin, bottom: margin }));
      lastEdges = edges();
      const { form } = show(choice(lastEdges));
      page.style.setProperty('--phone-below', '0px');
      let ratio;
      if (form.startsWith('landscape')) {
        const height = viewport.height - lastEdges.top - lastEdges.bottom;
        ratio = sizeChart(Math.min(box(header).width, (height * region.width) / region.height), dpr);
      } else {
        ratio = sizeChart(box(header).width, dpr);
        if (trackLength() < phone.shortestTrackBar) {
          page.style.setProperty('--phone-below', px(box(chart).height + gap));
        }
      }
      for (const [d, el] of trackBars()) {
        const span = box(el).height - look.thumbLength;
        drawTicks(el, d, look, span, drawnTicks(d.maximum - d.minimum, span, phone.tickSpacing));
      }
      return ratio;
    },
    // Back to the window's arrangement: every tick drawn.
    leave() {
      if (root.dataset.arrangement !== 'phone') return;
      delete root.dataset.arrangement;
      delete root.dataset.phone;
      delete root.dataset.flow;
      page.style.removeProperty('--phone-below');
      chart.style.removeProperty('width');
      chart.style.removeProperty('height');
      for (const [d, el] of trackBars()) drawTicks(el, d, look, trackOf(d, look).span);
    },
  };
}
