import { px, rgb } from './css.js';

// Texts are laid out at this many times their size and scaled back: some
// engines round each glyph's advance to whole pixels, which at the design's
// sizes makes a line a few per cent wider than in the others. A label's own
// width is in these units too.
export const textScale = 8;

// A label's text as it shows, without the words a screen reader is given.
export const shownText = (label) => (label.querySelector('.spoken') ? label.firstChild : label).textContent;

// The window's visible labels at their design places. A read-out is shown as
// the window shows it ("495m3/h") and spoken in words, caption and all, as one
// line ("Volumenstrom 495 Kubikmeter pro Stunde"); its captions are not read
// apart from it. A label whose signs a screen reader would spell out is read in
// its words.
export function makeLabels(stage, design) {
  const family = getComputedStyle(stage).fontFamily; // read while the stage is empty, where it costs next to nothing
  const shown = {};
  const spoken = {};
  for (const d of design.labels) {
    const el = document.createElement('p');
    el.className = 'label';
    el.id = d.name;
    Object.assign(el.style, {
      left: px(d.left),
      top: px(d.top),
      height: px(d.height * textScale),
      fontSize: px(d.fontPixels * textScale),
      transform: `scale(${1 / textScale})`,
      fontWeight: d.bold ? 'bold' : 'normal',
    });
    el.style.setProperty('--colour', rgb(d.colour));
    el.style.setProperty('--more-contrast-colour', rgb(d.moreContrastColour));
    el.style.setProperty('--font-pixels', px(d.fontPixels)); // its size where the browser lays it out, unscaled
    if (d.heardWithReadOut) el.setAttribute('aria-hidden', 'true');
    // What the window's start computes or places shows with it, not before.
    if (design.readOuts.includes(d.name) || design.captions.some((c) => c.caption === d.name)) el.classList.add('after-start');
    if (design.readOuts.includes(d.name) || d.words) {
      const text = document.createElement('span');
      text.setAttribute('aria-hidden', 'true');
      const words = document.createElement('span');
      words.className = 'spoken';
      el.append(text, words);
      shown[d.name] = text;
      spoken[d.name] = words;
      words.textContent = d.words;
    } else {
      shown[d.name] = el;
    }
    shown[d.name].textContent = d.text;
    stage.append(el);
  }
  const title = shown[design.roles.title];
  title.setAttribute('role', 'heading');
  title.setAttribute('aria-level', '1');

  const byName = Object.fromEntries(design.labels.map((d) => [d.name, d]));
  let pen; // a canvas's, to measure texts with
  const update = (elements, texts) => {
    for (const [name, text] of Object.entries(texts)) {
      if (elements[name].textContent !== text) elements[name].textContent = text;
    }
  };
  return {
    // The texts of a view, as shown and as spoken.
    show(view) {
      update(shown, view.labels);
      update(spoken, view.spoken);
    },
    // A long flow text pushes its caption to the right, as in the window.
    // The read-out's width is measured on a canvas in its face, as the
    // browser lays it out (whole pixels at the laid-out size): reading it off
    // the page would lay the page out once more before its first frame.
    placeCaptions(captionLeft) {
      for (const c of design.captions) {
        const d = byName[c.readOut];
        pen ??= document.createElement('canvas').getContext('2d');
        pen.font = `${d.bold ? 'bold' : 'normal'} ${px(d.fontPixels * textScale)} ${family}`;
        const width = Math.round(pen.measureText(shownText(document.getElementById(c.readOut))).width);
        document.getElementById(c.caption).style.left = px(captionLeft(d.left + width / textScale));
      }
    },
  };
}
