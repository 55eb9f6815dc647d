'use strict';
// The window in the browser: the controls are laid out from the design data
// the C++ side hands over; each slider change runs the same C++ handler as the
// desktop window, which redraws the chart into a pixel buffer shown here.
(async () => {
  const fontFaces = [
    ['normal', tessaroFonts.regular],
    ['bold', tessaroFonts.bold],
  ];
  const fontsReady = Promise.all(
    fontFaces.map(([weight, base64]) => {
      const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64) : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const face = new FontFace('Liberation Sans', bytes, { weight });
      document.fonts.add(face);
      return face.load();
    }),
  );

  const wasm = await createTessaro();
  const text = (ptr) => wasm.UTF8ToString(ptr);
  const design = JSON.parse(text(wasm._tessaro_design()));
  const stage = document.getElementById('stage');
  const rgb = ([r, g, b]) => `rgb(${r},${g},${b})`;
  document.documentElement.style.setProperty('--window', rgb(design.window.colour));
  stage.style.width = `${design.window.width}px`;
  stage.style.height = `${design.window.height}px`;

  const labels = {};
  const spoken = {};
  for (const d of design.labels) {
    const el = document.createElement('p');
    el.className = 'label';
    el.id = d.name;
    Object.assign(el.style, {
      left: `${d.left}px`,
      top: `${d.top}px`,
      height: `${d.height}px`,
      fontSize: `${d.fontPixels}px`,
      fontWeight: d.bold ? 'bold' : 'normal',
      color: rgb(d.colour),
    });
    if (design.readOuts.includes(d.name)) {
      // Shown as the window shows it ("495m3/h"), spoken in words ("Volumenstrom 495 m3/h").
      const shown = document.createElement('span');
      shown.setAttribute('aria-hidden', 'true');
      const words = document.createElement('span');
      words.className = 'spoken';
      el.append(shown, words);
      labels[d.name] = shown;
      spoken[d.name] = words;
    } else {
      labels[d.name] = el;
    }
    labels[d.name].textContent = d.text;
    stage.append(el);
  }
  const title = labels[design.roles.title];
  title.setAttribute('role', 'heading');
  title.setAttribute('aria-level', '1');
  const flowReadOut = document.getElementById(design.roles.flowReadOut);
  flowReadOut.setAttribute('aria-live', 'polite');
  flowReadOut.setAttribute('aria-atomic', 'true');

  // The chart sits on the page itself rather than in the scaled stage, so its
  // pixels meet the screen's pixels one to one.
  const chart = document.createElement('canvas');
  chart.id = 'chart';
  chart.setAttribute('role', 'img');
  chart.setAttribute('aria-description', design.chartDescription);
  document.getElementById('page').append(chart);
  const context = chart.getContext('2d', { alpha: false });

  const sliders = [];
  const showChart = () => {
    const width = wasm._tessaro_pixels_width();
    const height = wasm._tessaro_pixels_height();
    if (chart.width !== width || chart.height !== height) {
      chart.width = width;
      chart.height = height;
    }
    const pixels = new Uint8ClampedArray(wasm.HEAPU8.buffer, wasm._tessaro_pixels(), width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
  };
  const showTexts = () => {
    const view = JSON.parse(text(wasm._tessaro_view()));
    for (const [name, value] of Object.entries(view.labels)) {
      if (labels[name].textContent !== value) labels[name].textContent = value;
    }
    for (const [name, value] of Object.entries(view.spoken)) {
      if (spoken[name].textContent !== value) spoken[name].textContent = value;
    }
    for (const slider of sliders) slider.show(view.sliders[slider.name]);
    chart.setAttribute('aria-label', view.chart);
    placeCaptions();
  };
  // A long flow text pushes its caption to the right, as in the window.
  const placeCaptions = () => {
    for (const c of design.captions) {
      const readOut = document.getElementById(c.readOut);
      const right = readOut.offsetLeft + readOut.offsetWidth;
      document.getElementById(c.caption).style.left = `${wasm._tessaro_caption_left(right)}px`;
    }
  };

  for (const d of design.trackBars) sliders.push(makeSlider(d));
  for (const s of sliders) stage.append(s.el); // in tab order

  function makeSlider(d) {
    const el = document.createElement('div');
    el.className = 'track-bar';
    el.id = d.name;
    el.tabIndex = 0;
    el.setAttribute('role', 'slider');
    el.setAttribute('aria-orientation', 'vertical');
    el.setAttribute('aria-label', d.accessibleName);
    el.setAttribute('aria-description', d.accessibleDescription);
    el.setAttribute('aria-valuemin', String(d.lowestValue));
    el.setAttribute('aria-valuemax', String(d.highestValue));
    Object.assign(el.style, { left: `${d.left}px`, top: `${d.top}px`, width: `${d.width}px`, height: `${d.height}px` });
    const part = (cls) => {
      const p = document.createElement('div');
      p.className = cls;
      p.setAttribute('aria-hidden', 'true');
      el.append(p);
      return p;
    };
    const groove = part('groove');
    const ticks = part('ticks');
    const thumb = part('thumb');
    part('grip');
    const t = design.trackBarLook;
    const span = d.height - t.thumbLength; // the thumb's centre runs over this
    const first = t.thumbLength / 2;
    const step = span / (d.maximum - d.minimum);
    const centreOf = (position) => first + (position - d.minimum) * step;
    Object.assign(groove.style, { left: `${t.grooveCentre - 2}px`, top: `${first - 2}px`, height: `${span + 4}px` });
    Object.assign(ticks.style, {
      left: `${t.ticksLeft}px`,
      top: `${first}px`,
      height: `${span + 1}px`,
      background: `repeating-linear-gradient(#8f8f8f 0 1px, transparent 1px ${step}px)`,
    });
    Object.assign(thumb.style, {
      left: `${t.grooveCentre - t.thumbWidth / 2}px`,
      width: `${t.thumbWidth}px`,
      height: `${t.thumbLength}px`,
    });

    let position = d.position;
    const slider = {
      el,
      name: d.name,
      get position() {
        return position;
      },
      // The new position and the window's change handling, as a track bar's
      // change event runs it: on every step, and once more at the end of a
      // drag or key press with the position unchanged.
      moveTo(p) {
        position = Math.min(d.maximum, Math.max(d.minimum, Math.round(p)));
        wasm[`_tessaro_move_${d.role}`](position);
        showChart();
        showTexts();
      },
      show(v) {
        el.setAttribute('aria-valuenow', String(v.value));
        el.setAttribute('aria-valuetext', v.text);
        const y = centreOf(position);
        thumb.style.top = `${y - t.thumbLength / 2}px`;
      },
    };

    // Up moves the thumb up, towards the minimum at the top; as on the
    // platform's track bar, Left acts as Up and Right as Down.
    const keySteps = {
      ArrowUp: -d.lineStep,
      ArrowLeft: -d.lineStep,
      ArrowDown: d.lineStep,
      ArrowRight: d.lineStep,
      PageUp: -d.pageStep,
      PageDown: d.pageStep,
    };
    el.addEventListener('keydown', (e) => {
      let target;
      if (e.key in keySteps) target = position + keySteps[e.key];
      else if (e.key === 'Home') target = d.minimum;
      else if (e.key === 'End') target = d.maximum;
      else return;
      e.preventDefault();
      slider.moveTo(target);
    });
    el.addEventListener('keyup', (e) => {
      if (e.key in keySteps || e.key === 'Home' || e.key === 'End') slider.moveTo(position);
    });

    // A press or a finger puts the thumb's centre under it and drags it from there.
    const positionAt = (clientY) => {
      const box = el.getBoundingClientRect();
      const y = ((clientY - box.top) / box.height) * d.height;
      return d.minimum + (y - first) / step;
    };
    let dragging = null;
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      dragging = e.pointerId;
      el.setPointerCapture(e.pointerId);
      el.focus({ preventScroll: true });
      e.preventDefault();
      const p = Math.min(d.maximum, Math.max(d.minimum, Math.round(positionAt(e.clientY))));
      if (p !== position) slider.moveTo(p);
    });
    el.addEventListener('pointermove', (e) => {
      if (e.pointerId !== dragging) return;
      const p = Math.min(d.maximum, Math.max(d.minimum, Math.round(positionAt(e.clientY))));
      if (p !== position) slider.moveTo(p);
    });
    const endDrag = (e) => {
      if (e.pointerId !== dragging) return;
      dragging = null;
      slider.moveTo(position);
    };
    el.addEventListener('pointerup', endDrag);
    el.addEventListener('pointercancel', endDrag);
    return slider;
  }

  // The stage keeps the design's proportions and fills as much of the
  // viewport as it can; the chart's pixels are drawn at the screen's own
  // density at that size.
  let drawnRatio = 1; // the C++ side starts at one device pixel per pixel
  const layout = () => {
    const vw = document.documentElement.clientWidth;
    const vh = document.documentElement.clientHeight;
    const dpr = window.devicePixelRatio || 1;
    const scale = Math.min(vw / design.window.width, vh / design.window.height);
    const snap = (v) => Math.round(v * dpr) / dpr;
    const left = snap((vw - design.window.width * scale) / 2);
    const top = snap((vh - design.window.height * scale) / 2);
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    const region = design.chartRegion;
    const ratio = scale * dpr;
    if (ratio !== drawnRatio) {
      drawnRatio = ratio;
      wasm._tessaro_set_device_ratio(ratio);
    }
    Object.assign(chart.style, {
      left: `${snap(left + region.left * scale)}px`,
      top: `${snap(top + region.top * scale)}px`,
      width: `${snap(region.width * scale)}px`,
      height: `${snap(region.height * scale)}px`,
    });
    document.body.dataset.scale = String(scale);
  };

  const relayout = () => {
    layout();
    showChart();
  };
  // A new size or a new screen density (the window moved to another screen).
  const watchDensity = () =>
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        relayout();
        watchDensity();
      },
      { once: true },
    );

  await fontsReady;
  wasm._tessaro_start(); // state, read-outs and the chart at one device pixel per pixel
  showTexts(); // before the first layout, so the page is laid out once with its texts
  relayout(); // the chart drawn again only where the density is not 1
  performance.mark('tessaro-first-chart');
  window.addEventListener('resize', relayout);
  watchDensity();
  sliders[0].el.focus({ preventScroll: true }); // the first in tab order, as in the window

  // For the browser tests and the benchmark: the same calls the controls make.
  window.tessaro = {
    design,
    slider: (name) => sliders.find((s) => s.name === name),
    ready: true,
  };
  document.body.dataset.ready = 'true';
  window.dispatchEvent(new Event('tessaro-ready'));
})();
