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
    show({ width, height, bytes }) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      context.putImageData(new ImageData(bytes, width, height), 0, 0);
      // One canvas pixel on each device pixel.
      const dpr = window.devicePixelRatio || 1;
      const size = { width: px(width / dpr), height: px(height / dpr) };
      if (canvas.style.width !== size.width || canvas.style.height !== size.height) Object.assign(canvas.style, size);
    },
    // Its text alternative: the curve and the operating point in words.
    describe(text) {
      canvas.setAttribute('aria-label', text);
    },
  };
}
