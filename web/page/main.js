import { makeAnnouncer } from './announcer.js';
import { makeChart } from './chart.js';
import { makeEntry } from './entry.js';
import { bindExports } from './exports.js';
import { bindFit } from './fit.js';
import { loadFonts } from './fonts.js';
import { makeLabels } from './labels.js';
import { makeLayout, viewportSize, watchViewport } from './layout.js';
import { cannotStart, fileIsWhole, markReady, startModule } from './notice.js';
import { makeTrackBar } from './trackBar.js';
import { applyTrackBarLook } from './trackBarLook.js';

// The window in the browser: the controls are laid out from the design data
// the C++ side hands over; each slider change runs the same C++ handler as the
// desktop window, which redraws the chart into a pixel buffer shown here.
// `tessaroFonts`, `tessaroDesign` and `tessaroFit` (fit.js) come from the
// page's other scripts, and the compiled module from the page or, on the
// site, from a file beside it.
// On a phone the texts that never change and the sliders are laid out and
// painted from the design data first, in a frame of their own, while the
// module compiles; a window-sized page starts in one go and shows its first
// chart in its first frame.
async function startPage() {
  if (!fileIsWhole()) return;
  let painted;
  const moduleReady = startModule(new Promise((done) => (painted = done)));
  if (!moduleReady) return;
  let fit; // the window-or-hand choice, there before the module is
  try {
    fit = bindFit(tessaroFit);
  } catch (e) {
    cannotStart(e);
    return;
  }
  const fontsReady = loadFonts(tessaroFonts);
  const design = tessaroDesign;
  const root = document.documentElement;
  const stage = document.getElementById('stage');
  const viewport = viewportSize(); // while the page is empty, where reading it lays out next to nothing
  applyTrackBarLook(root, design.trackBarLook);
  const labels = makeLabels(stage, design);
  const chart = makeChart(document.getElementById('page'), design.chartDescription);
  let tessaro; // the compiled window, once it is there
  let started = false;
  const layout = makeLayout(stage, chart.canvas, design, fit.windowScale);
  const staged = layout.forTheHand(viewport);
  const pause = staged ? afterPaint : () => undefined;
  const yieldTask = staged ? nextTask : () => undefined;
  // Read again only between tasks: within one the viewport cannot change, and
  // reading it there would lay the page out once more.
  const now = () => (staged ? viewportSize() : viewport);

  const showChart = () => chart.show(tessaro.chartPixels(), layout.chartRatio());
  const showView = () => {
    const view = tessaro.view();
    labels.show(view);
    for (const slider of sliders) slider.show(view.sliders[slider.name]);
    chart.describe(view.chart);
    labels.placeCaptions(tessaro.captionLeft);
    return view;
  };
  // The focused slider says its own new value; the flow, and after a step
  // button's press the value too, come from the announcer, each once.
  const announcer = makeAnnouncer(document.getElementById('page'));
  let heardFlow;

  // A slider moved before the window has started keeps its place: the start
  // takes it over.
  const movedEarly = {};
  const sliders = design.trackBars.map((d) =>
    makeTrackBar(d, design.trackBarLook, (position, press) => {
      if (!started) {
        movedEarly[d.role] = position;
        return;
      }
      tessaro.move[d.role](position);
      showChart();
      const view = showView();
      const flow = view.spoken[design.roles.flowReadOut];
      const newFlow = flow !== heardFlow && flow;
      heardFlow = flow;
      if (press) announcer.say([view.spoken[d.readOut], newFlow, press.atEnd && press.endReached]);
      else announcer.say([newFlow]);
    }, (role) => started && announcer.say([tessaro.view().spoken[d.readOut], d.stepButtons[role].endReached])),
  );
  const bySliderRole = Object.fromEntries(design.trackBars.map((d, i) => [d.role, sliders[i]]));
  for (const [i, s] of sliders.entries()) layout.column(design.trackBars[i].role).append(s.group); // in tab order
  // The first in tab order, as in the window; framed unless the screen is
  // touched. Taken before the document has loaded, as a field with autofocus
  // takes it: a screen reader then begins at the slider, in the mode that
  // hands it the slider's keys, instead of reading the page out from the top
  // and keeping the arrow keys for that.
  sliders[0].focus(!matchMedia('(pointer: coarse)').matches);
  // A screen reader says nothing of a focus taken while the document loads:
  // a moment after the load the focus goes to the slider's toolbar and back,
  // and the slider is said by its name and value, unless it has been used by
  // then. The toolbar keeps the mode that hands the slider its keys. Needed
  // as long as Orca (43 here) takes the first focus of a loading page in
  // Chromium without a word; the screen-reader check shows when it is not.
  let usedEarly = false;
  sliders[0].el.addEventListener('tessaro-change', () => (usedEarly = true), { once: true });
  loaded()
    .then(() => new Promise((done) => setTimeout(done, screenReaderDelay)))
    .then(() => usedEarly || sliders[0].presentFocus(() => new Promise((done) => setTimeout(done, screenReaderPause))));
  // Laid out and painted once the fonts are there, the chart's density after.
  await fontsReady;
  layout.all(viewport);
  await pause();
  painted();
  layout.all(now()); // the density the chart is to be drawn at, known before it is first drawn
  await pause();
  const module = await moduleReady;
  if (!module) {
    stage.inert = true; // under the notice, out of reach
    return;
  }
  tessaro = bindExports(module);
  // The module's start, the chart's first pixels and the entry, a task each where staged.
  await yieldTask();
  layout.drawWith(tessaro.setDeviceRatio);
  await yieldTask();
  const announceNote = (note, withFlow) =>
    announcer.say([note, withFlow && tessaro.view().spoken[design.roles.flowReadOut]]);
  const entry = makeEntry(design, tessaro.entry, bySliderRole, announceNote);

  const relayout = () => {
    layout.all();
    labels.placeCaptions(tessaro.captionLeft); // where the window's arrangement puts the flow caption
    showChart();
    entry.relayout();
  };
  // Then the rest in short tasks: the read-outs, their captions and the
  // chart show once the window has started (the style sheet keeps them
  // hidden till then).
  await yieldTask();
  tessaro.start(); // state, read-outs and the chart
  for (const [role, position] of Object.entries(movedEarly)) tessaro.move[role](position);
  started = true;
  watchViewport(relayout); // a turn before now is in the layout below
  await yieldTask();
  heardFlow = showView().spoken[design.roles.flowReadOut];
  layout.all(now()); // again with the read-outs' texts, which move their neighbours
  await yieldTask();
  showChart();
  markReady(); // the read-outs, their captions and the chart shown, in this frame
  performance.mark('tessaro-first-chart');
  // For the browser tests and the benchmark: the same calls the controls make.
  window.tessaro = {
    design,
    slider: (name) => sliders.find((s) => s.name === name),
    entry,
    ready: true,
  };
  document.body.dataset.ready = 'true';
  window.dispatchEvent(new Event('tessaro-ready'));
}

// Lets the browser paint what is laid out so far before going on; at once
// where it paints nothing (a page in the background).
function afterPaint() {
  if (document.visibilityState !== 'visible') return Promise.resolve();
  return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
}

// How long after the load a screen reader may take to present it, and how
// long it may take to present a focus, in ms: it passes over a focus that is
// gone again before it has come to it.
const screenReaderDelay = 1000;
const screenReaderPause = 300;

// Once the document, and with it the page for a screen reader, has loaded.
function loaded() {
  if (document.readyState === 'complete') return Promise.resolve();
  return new Promise((done) => window.addEventListener('load', done, { once: true }));
}

// Ends the current task, so input and painting are not held up behind the next step.
function nextTask() {
  return new Promise((done) => setTimeout(done, 0));
}

startPage();
