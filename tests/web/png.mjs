// The screenshots every engine hands back, decoded by pngjs to RGBA (whatever
// the PNG's colour type and depth), so pixels are compared the same way for
// every engine; and the cut-outs the tests look at.
import pngjs from 'pngjs';

const { PNG } = pngjs;

export function decodePng(png) {
  const { width, height, data } = PNG.sync.read(Buffer.from(png));
  return { width, height, pixels: data };
}

// An RGBA image as a PNG, for looking at what a test saw.
export function encodePng({ width, height, pixels }) {
  return PNG.sync.write({ width, height, data: Buffer.from(pixels.buffer, pixels.byteOffset, pixels.byteLength) });
}

// A part of a decoded image, in whole pixels.
export function crop(image, { x, y, width, height }) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * image.width + x) * 4;
    image.pixels.copy(pixels, row * width * 4, from, from + width * 4);
  }
  return { width, height, pixels };
}

// The device-pixel part of a viewport screenshot that a CSS-pixel clip covers.
export function clipShot(shot, clip, ratio) {
  const x = Math.round(clip.x * ratio);
  const y = Math.round(clip.y * ratio);
  return crop(shot, { x, y, width: Math.round(clip.width * ratio), height: Math.round(clip.height * ratio) });
}
