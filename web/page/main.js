import { makeChart } from './chart.js';
import { makeEntry } from './entry.js';
import { bindExports } from './exports.js';
import { loadFonts } from './fonts.js';
import { makeLabels } from './labels.js';
import { makeLayout, watchViewport } from './layout.js';
import { fileIsWhole, markReady, startModule } from './notice.js';
import { applyTrackBarLook, makeTrackBar } from './trackBar.js';

// The window in the browser: the controls are laid out from the design data
// the C++ side hands over; each slider change runs the same C++ handler as the
// desktop window, which redraws the chart into a pixel buffer shown here.
// `tessaroFonts` and `createTessaro` come from the page's other scripts.
async function startPage() {
  if (!fileIsWhole()) return;
  const fontsReady = loadFonts(tessaroFonts);
  const module = await startModule(createTessaro);
  if (!module) return;
  const tessaro = bindExports(module);
  const design = tessaro.design();
  const root = document.documentElement;
  applyTrackBarLook(root, design.trackBarLook);
  const stage = document.getElementById('stage');
  const labels = makeLabels(stage, design);
  const chart = makeChart(document.getElementById('page'), design.chartDescription);
  const layout = makeLayout(stage, chart.canvas, design, tessaro.setDeviceRatio);

  const showChart = () => chart.show(tessaro.chartPixels());
  const showView = () => {
    const view = tessaro.view();
    labels.show(view);
    for (const slider of sliders) slider.show(view.sliders[slider.name]);
    chart.describe(view.chart);
    labels.placeCaptions(tessaro.captionLeft);
    layout.texts();
  };
  const sliders = design.trackBars.map((d) =>
    makeTrackBar(d, design.trackBarLook, (position) => {
      tessaro.move[d.role](position);
      showChart();
      showView();
    }),
  );
  for (const s of sliders) stage.append(s.el, ...s.buttons); // in tab order
  const bySliderRole = Object.fromEntries(design.trackBars.map((d, i) => [d.role, sliders[i]]));
  const entry = makeEntry(design, tessaro.readEntry, bySliderRole);

  const relayout = () => {
    layout.all();
    showChart();
  };
  await fontsReady;
  tessaro.start(); // state, read-outs and the chart at one device pixel per pixel
  showView(); // before the first layout, so the page is laid out once with its texts
  relayout(); // the chart drawn again only where the density is not 1
  performance.mark('tessaro-first-chart');
  watchViewport(relayout);
  // The first in tab order, as in the window; framed unless the screen is touched.
  sliders[0].focus(!matchMedia('(pointer: coarse)').matches);

  // For the browser tests and the benchmark: the same calls the controls make.
  window.tessaro = {
    design,
    slider: (name) => sliders.find((s) => s.name === name),
    entry,
    ready: true,
  };
  document.body.dataset.ready = 'true';
  markReady();
  window.dispatchEvent(new Event('tessaro-ready'));
}

startPage();
