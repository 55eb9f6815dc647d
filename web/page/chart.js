import { px } from './css.js';

// The chart: a canvas on the page itself rather than in the scaled stage, so
// its pixels meet the screen's pixels one to one. The C++ side draws them.
export function makeChart(page, description) {
  const canvas = document.createElement('canvas');
  canvas.id = 'chart';
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-description', description);
  page.append(canvas);
  const context = canvas.getContext('2d', { alpha: false });
  return {
    canvas,
    // `wanted`: the density the page asked for; beyond what the C++ side draws
    // at, the canvas is stretched to the size it would have had.
    show({ width, height, bytes, ratio }, wanted = ratio) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      context.putImageData(new ImageData(bytes, width, height), 0, 0);
      // One canvas pixel on each device pixel, where the density was drawn as asked.
      const dpr = window.devicePixelRatio || 1;
      const stretch = wanted / ratio;
      const size = { width: px((width * stretch) / dpr), height: px((height * stretch) / dpr) };
      if (canvas.style.width !== size.width || canvas.style.height !== size.height) Object.assign(canvas.style, size);
    },
    // Its text alternative: the curve and the operating point in words.
    describe(text) {
      canvas.setAttribute('aria-label', text);
    },
  };
}
