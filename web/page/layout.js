import { px } from './css.js';
import { textScale } from './labels.js';
import { arrangePhone, contentWidth, windowScale } from './phoneLayout.js';

// The stage keeps the design's proportions and fills as much of the viewport
// as it can, centred; edges meet device pixels. The chart's region at that
// size, in CSS pixels, and the density its pixels are drawn at.
export function fitStage(viewport, devicePixelRatio, design, scale = fittedScale(viewport, design)) {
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

// The window's fitted scale: as large as the viewport allows with the
// design's proportions kept.
export function fittedScale(viewport, design) {
  return Math.min(viewport.width / design.window.width, viewport.height / design.window.height);
}

// Lays the page out in the arrangement the viewport calls for: the window's
// client area (the stage) scaled as a whole where it can be read and hit, or
// the same controls arranged for a phone in the hand. The chart sits on the
// page at the arrangement's size; a new density has the C++ side draw it
// again. The phone arrangement's places go into custom properties that the
// style sheet applies under `data-arrangement="phone"`, so the window's own
// places stay as they are for a turn back.
export function makeLayout(stage, chart, design, setDeviceRatio) {
  stage.style.width = px(design.window.width);
  stage.style.height = px(design.window.height);
  const root = document.documentElement;
  const byId = (id) => document.getElementById(id);
  const phoneLabels = design.phone.labels.map((l) => ({ ...l, el: byId(l.name) }));
  // In reading order on the page too, for screen readers: title, instructions, fan level, pressure, flow.
  for (const l of phoneLabels) stage.append(l.el);
  let drawnRatio = 1; // the C++ side starts at one device pixel per pixel
  let viewport = null;
  const showChart = (c, ratio, dpr) => {
    const snap = (v) => Math.round(v * dpr) / dpr;
    if (ratio !== drawnRatio) {
      drawnRatio = ratio;
      setDeviceRatio(ratio);
    }
    Object.assign(chart.style, { left: px(snap(c.left)), top: px(snap(c.top)) }); // its size is its pixels'
    document.body.dataset.chartRatio = String(ratio);
  };
  const setPlace = (el, values) => {
    for (const [name, value] of Object.entries(values)) el.style.setProperty(`--phone-${name}`, value);
  };

  // The labels' sizes as laid out in the phone arrangement, the header
  // wrapped at the content's width.
  const labelSizes = () => {
    const sizes = {};
    for (const l of phoneLabels) {
      const r = l.el.getBoundingClientRect();
      sizes[l.name] = { width: r.width, height: r.height };
    }
    return sizes;
  };
  // Texts start on device pixels, so every engine draws their glyphs alike.
  const placeLabels = (arranged) => {
    const snap = (v) => Math.round(v * (window.devicePixelRatio || 1)) / (window.devicePixelRatio || 1);
    for (const l of phoneLabels) {
      const at = arranged.labels[l.name];
      setPlace(l.el, { left: px(snap(at.left)), top: px(snap(at.top)) });
    }
  };

  const showPhone = (dpr) => {
    root.dataset.arrangement = 'phone';
    // The header wraps at the content's width; the others keep to their texts' width.
    for (const l of phoneLabels) {
      setPlace(l.el, { width: l.group === 'header' ? px(contentWidth(viewport, design.phone) * textScale) : 'max-content' });
    }
    const arranged = arrangePhone(viewport, design, labelSizes());
    placeLabels(arranged);
    stage.style.setProperty('--phone-height', px(arranged.height));
    for (const d of design.trackBars) {
      const { raise, track, lower } = arranged.columns[d.role];
      setPlace(byId(d.name), {
        left: px(track.left),
        top: px(track.top),
        scale: `${track.width / d.width} ${track.height / d.height}`,
      });
      for (const [role, r] of [
        ['raise', raise],
        ['lower', lower],
      ]) {
        const button = byId(`${d.name}-${role}`);
        if (button) setPlace(button, { left: px(r.left), top: px(r.top), width: px(r.width), height: px(r.height) });
      }
    }
    const region = design.chartRegion;
    showChart(arranged.chart, (arranged.chart.width / region.width) * dpr, dpr);
    document.body.dataset.scale = '1';
  };

  const showWindow = (scale, dpr) => {
    delete root.dataset.arrangement;
    const fit = fitStage(viewport, dpr, design, scale);
    stage.style.transform = `translate(${fit.left}px, ${fit.top}px) scale(${fit.scale})`;
    showChart(fit.chart, fit.ratio, dpr);
    document.body.dataset.scale = String(fit.scale);
  };

  return {
    // The whole page at the viewport's size and density.
    all() {
      const dpr = window.devicePixelRatio || 1;
      viewport = { width: root.clientWidth, height: root.clientHeight };
      const scale = windowScale(viewport, design);
      if (scale === null) {
        showPhone(dpr);
        // A scroll bar that came with the arrangement narrows the page: once more at the width left.
        if (root.clientWidth !== viewport.width) {
          viewport = { width: root.clientWidth, height: root.clientHeight };
          showPhone(dpr);
        }
      } else {
        showWindow(scale, dpr);
      }
    },
    // The labels again after their texts changed: a read-out's width moves
    // its neighbours in the phone arrangement.
    texts() {
      if (root.dataset.arrangement === 'phone') placeLabels(arrangePhone(viewport, design, labelSizes()));
    },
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
