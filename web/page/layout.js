import { px } from './css.js';

// The stage keeps the design's proportions and fills as much of the viewport
// as it can, centred; edges meet device pixels. The chart's region at that
// size, in CSS pixels, and the density its pixels are drawn at.
export function fitStage(viewport, devicePixelRatio, design) {
  const { width, height } = design.window;
  const scale = Math.min(viewport.width / width, viewport.height / height);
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

// Lays the window's client area (the stage) and the chart out on the page;
// a new density has the C++ side draw the chart again at it.
export function makeLayout(stage, chart, design, setDeviceRatio) {
  stage.style.width = px(design.window.width);
  stage.style.height = px(design.window.height);
  let drawnRatio = 1; // the C++ side starts at one device pixel per pixel
  return () => {
    const root = document.documentElement;
    const fit = fitStage({ width: root.clientWidth, height: root.clientHeight }, window.devicePixelRatio || 1, design);
    stage.style.transform = `translate(${fit.left}px, ${fit.top}px) scale(${fit.scale})`;
    if (fit.ratio !== drawnRatio) {
      drawnRatio = fit.ratio;
      setDeviceRatio(fit.ratio);
    }
    const c = fit.chart;
    Object.assign(chart.style, { left: px(c.left), top: px(c.top), width: px(c.width), height: px(c.height) });
    document.body.dataset.scale = String(fit.scale);
  };
}

// Calls `relayout` on a new viewport size or a new screen density (the
// window moved to another screen).
export function watchViewport(relayout) {
  window.addEventListener('resize', relayout);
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
