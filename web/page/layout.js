import { px } from './css.js';
import { makePhoneArrangement } from './phoneLayout.js';

// The stage at `scale`, centred in the viewport; edges meet device pixels.
// The chart's region at that size, in CSS pixels, and the density its pixels
// are drawn at.
export function fitStage(viewport, devicePixelRatio, design, scale) {
  const { width, height } = design.window;
  const snap = (v) => Math.round(v * devicePixelRatio) / devicePixelRatio;
  const left = snap((viewport.width - width * scale) / 2);
  const top = snap((viewport.height - height * scale) / 2);
  const r = design.chartRegion;
  return {
    scale,
    left,
    top,
    ratio: scale * devicePixelRatio,
    chart: {
      left: snap(left + r.left * scale),
      top: snap(top + r.top * scale),
      width: snap(r.width * scale),
      height: snap(r.height * scale),
    },
  };
}

// Lays the page out in the arrangement the viewport calls for: the window's
// client area (the stage) scaled as a whole where it can be read and hit, or
// the same controls arranged for a phone in the hand, which the browser lays
// out (phoneLayout.js). The chart sits on the page at the arrangement's size;
// a new density has the C++ side draw it again, once it is there. The
// window's own places stay on the elements for a turn back. `windowScale`
// makes the choice: the scale for a viewport, by a finger or not, or null
// for the hand's arrangement.
export function makeLayout(stage, chart, design, windowScale) {
  stage.style.width = px(design.window.width);
  stage.style.height = px(design.window.height);
  const phone = makePhoneArrangement(stage, chart, design);
  let setDeviceRatio; // the C++ side's, once it is there
  let drawnRatio = 1; // the C++ side starts at one device pixel per pixel
  let wantedRatio = 1;
  const drawAt = (ratio) => {
    wantedRatio = ratio;
    if (setDeviceRatio && ratio !== drawnRatio) {
      drawnRatio = ratio;
      setDeviceRatio(ratio);
    }
    document.body.dataset.chartRatio = String(ratio);
  };

  const showWindow = (viewport, scale, dpr) => {
    phone.leave();
    const fit = fitStage(viewport, dpr, design, scale);
    stage.style.transform = `translate(${fit.left}px, ${fit.top}px) scale(${fit.scale})`;
    Object.assign(chart.style, { left: px(fit.chart.left), top: px(fit.chart.top) }); // its size is its pixels'
    drawAt(fit.ratio);
    document.body.dataset.scale = String(fit.scale);
  };

  return {
    // From now on the chart is drawn by `set(ratio)`, first at the density laid out so far.
    drawWith(set) {
      setDeviceRatio = set;
      drawAt(wantedRatio);
    },
    // Whether the viewport calls for the arrangement for the hand.
    forTheHand: (viewport) => windowScale(viewport, coarsePointer().matches) === null,
    // The density the chart is asked to be drawn at.
    chartRatio: () => wantedRatio,
    // The element each slider's track bar and step buttons go into, by its role.
    column: (role) => phone.columns[role],
    // The whole page at the viewport's size (read now, unless given) and density.
    all(viewport = viewportSize()) {
      const root = document.documentElement;
      const dpr = window.devicePixelRatio || 1;
      const scale = windowScale(viewport, coarsePointer().matches);
      if (scale === null) {
        let ratio = phone.arrange(viewport, dpr);
        // A scroll bar that came with the arrangement narrows the page: once more at the width left.
        if (root.clientWidth !== viewport.width) {
          ratio = phone.arrange(viewportSize(), dpr);
        }
        drawAt(ratio);
        document.body.dataset.scale = '1';
      } else {
        showWindow(viewport, scale, dpr);
      }
    },
  };
}

// Whether the primary pointer is a finger (asked once, when first laid out).
let coarse;
const coarsePointer = () => (coarse ??= matchMedia('(pointer: coarse)'));

// The viewport's size in CSS pixels, less a scroll bar. Reading it lays the
// page out: read before the page is built, it costs next to nothing.
export function viewportSize() {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}

// Calls `relayout` on a new viewport size, a new screen density (the window
// moved to another screen) or another primary pointer (a tablet's keyboard
// and touchpad attached or taken off).
export function watchViewport(relayout) {
  window.addEventListener('resize', relayout);
  coarsePointer().addEventListener('change', relayout);
  const watchDensity = () =>
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        relayout();
        watchDensity();
      },
      { once: true },
    );
  watchDensity();
}
