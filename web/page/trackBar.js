import { px } from './css.js';
import { makeStepButton, mayScroll } from './stepButton.js';
import { drawTicks, makeTicks } from './ticks.js';

// A vertical track bar as the window has it: the minimum at the top, one
// position per tick. It owns its position: every way of moving it (keys, a
// pointer, its step buttons, a call) arrives at a whole position within the
// range, clamped once, and hands it to the window's change handling.

// A position brought into the track bar's range, to the nearest whole one.
export const within = (d, position) => Math.min(d.maximum, Math.max(d.minimum, Math.round(position)));

// Where the thumb's centre runs along a slider `height` pixels long (the
// window's, unless the page lays it out longer): from `first` over `span`,
// `step` per position.
export function trackOf(d, look, height = d.height) {
  const first = look.thumbLength / 2;
  const span = height - look.thumbLength;
  return { first, span, step: span / (d.maximum - d.minimum) };
}

// The position whose thumb centre is nearest a point `along` the slider's
// height (0 at its top edge, 1 at its bottom edge).
export function positionAt(d, look, along, height = d.height) {
  const { first, step } = trackOf(d, look, height);
  return within(d, d.minimum + (along * height - first) / step);
}

// How far a finger may move and still tap, in CSS pixels.
const tapSlop = 10;

// Up moves the thumb up, towards the minimum at the top; as on the
// platform's track bar, Left acts as Up and Right as Down.
const lineKeys = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };
const pageKeys = { PageUp: -1, PageDown: 1 };

// Where a key moves the thumb from a position, or undefined for a key that
// does not move it.
export function keyTarget(d, key, position) {
  if (key === 'Home') return d.minimum;
  if (key === 'End') return d.maximum;
  if (Object.hasOwn(lineKeys, key)) return within(d, position + lineKeys[key] * d.lineStep);
  if (Object.hasOwn(pageKeys, key)) return within(d, position + pageKeys[key] * d.pageStep);
  return undefined;
}

// The track bar of design `d` as a slider element. `change(position)` is the
// window's change handling, run as a track bar's change event runs it: on
// every step, and once more at the end of a drag or key press with the
// position unchanged. `refused(role)` is a step button's press at the end it
// moves towards, which changes nothing.
export function makeTrackBar(d, look, change, refused) {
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
  Object.assign(el.style, { left: px(d.left), top: px(d.top), width: px(d.width), height: px(d.height) });
  const part = (cls) => {
    const p = document.createElement('div');
    p.className = cls;
    p.setAttribute('aria-hidden', 'true');
    el.append(p);
    return p;
  };
  const groove = part('groove');
  const ticks = el.appendChild(makeTicks());
  const thumb = part('thumb');
  part('grip');
  const { first, span, step } = trackOf(d, look);
  const reach = look.grooveWidth / 2;
  Object.assign(groove.style, {
    left: px(look.grooveCentre - reach),
    top: px(first - reach),
    height: px(span + look.grooveWidth),
  });
  Object.assign(ticks.style, { left: px(look.ticksLeft), top: px(first), height: px(span + 1) });
  drawTicks(el, d, look, span);
  const count = d.maximum - d.minimum;
  Object.assign(thumb.style, {
    left: px(look.grooveCentre - look.thumbWidth / 2),
    width: px(look.thumbWidth),
    height: px(look.thumbLength),
  });

  // Each run is announced on the slider as a 'tessaro-change' event, after it.
  // A step button's press hands `change` what it did as well (`press`).
  let position = d.position;
  const placeThumb = () => {
    thumb.style.top = px(first + (position - d.minimum) * step - look.thumbLength / 2);
    thumb.style.setProperty('--at', String((position - d.minimum) / count)); // where the page lays the slider out
  };
  placeThumb(); // where the window starts it, before the start is shown
  const moveTo = (p, press) => {
    position = p;
    for (const b of buttons) b.block(position === b.end);
    change(position, press);
    el.dispatchEvent(new CustomEvent('tessaro-change', { detail: position }));
  };
  const buttons = [
    ['raise', -1, d.minimum],
    ['lower', 1, d.maximum],
  ].map(([role, lines, end]) => ({
    ...makeStepButton(
      d,
      role,
      () => {
        const target = within(d, position + lines * d.lineStep);
        moveTo(target, { atEnd: target === end, endReached: d.stepButtons[role].endReached });
      },
      () => moveTo(position),
      () => refused(role),
    ),
    end,
  }));
  for (const b of buttons) b.block(position === b.end);
  // The slider and its buttons as one toolbar: a screen reader stays in the
  // mode it uses for the slider when the focus moves on to a button.
  const group = document.createElement('div');
  group.className = 'track-bar-group';
  group.setAttribute('role', 'toolbar');
  group.setAttribute('aria-orientation', 'vertical');
  group.setAttribute('aria-label', d.accessibleName);
  group.tabIndex = -1; // reached by the page only, never by Tab
  // A key on the toolbar, while it holds the focus for the slider, gives the
  // focus back at once and does what it does on the slider; Tab goes on from
  // the slider as usual.
  group.addEventListener('keydown', (e) => {
    if (e.target !== group) return;
    handing = false;
    el.focus({ preventScroll: true });
    if (e.key === 'Tab') return;
    e.preventDefault();
    el.dispatchEvent(new KeyboardEvent('keydown', e));
  });
  group.append(el, ...buttons.map((b) => b.el));
  const slider = {
    el,
    buttons: buttons.map((b) => b.el),
    group,
    name: d.name,
    get position() {
      return position;
    },
    moveTo: (p) => moveTo(within(d, p)),
    // The focus, framed or not. The frame shows where the focus came by keys
    // (the browser's :focus-visible) or by a mouse, and once a key is used
    // after a touch; the class stands in where a browser keeps the focus as it came.
    focus(framed) {
      el.classList.toggle('framed', framed);
      el.focus({ preventScroll: true, focusVisible: framed });
    },
    // The focus passed to the toolbar and, once `hold()` is over, back, where
    // the slider has it: a screen reader says a slider when the focus comes
    // to it from something else in the page. The toolbar keeps the screen
    // reader in the mode that hands the slider its keys, and the frame stays
    // on the slider meanwhile.
    async presentFocus(hold) {
      if (document.activeElement !== el) return;
      handing = true;
      group.focus({ preventScroll: true });
      await hold();
      if (!handing) return; // a key took it back already
      handing = false;
      if (document.activeElement === group) el.focus({ preventScroll: true });
      else el.classList.remove('framed');
    },
    // The value a view gives for this slider, and the thumb at its position.
    show(v) {
      el.setAttribute('aria-valuenow', String(v.value));
      el.setAttribute('aria-valuetext', v.text);
      placeThumb();
    },
  };

  el.addEventListener('keydown', (e) => {
    el.classList.add('framed');
    const target = keyTarget(d, e.key, position);
    if (target === undefined) return;
    e.preventDefault();
    moveTo(target);
  });
  let handing = false; // the focus on its way back to the slider
  el.addEventListener('blur', () => handing || el.classList.remove('framed'));
  el.addEventListener('keyup', (e) => {
    if (keyTarget(d, e.key, position) !== undefined) moveTo(position);
  });

  // A press or a finger puts the thumb's centre under it and drags it from
  // there. Where the page may scroll under a finger, only a finger on the
  // thumb drags it, by the point it holds; one elsewhere on the track sets
  // only when it lifts without having moved (a tap), and a swipe scrolls.
  const pointed = (y, offset = 0) => {
    const box = el.getBoundingClientRect();
    return positionAt(d, look, (y + offset - box.top) / box.height, box.height);
  };
  let dragging = null; // the pointer, and how far the thumb's centre is from it
  let tap = null;
  el.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    const onThumb = thumb.contains(e.target);
    if (mayScroll(el, e) && !onThumb) {
      tap = { id: e.pointerId, x: e.clientX, y: e.clientY };
      return;
    }
    let offset = 0;
    if (mayScroll(el, e)) {
      const t = thumb.getBoundingClientRect();
      offset = t.top + t.height / 2 - e.clientY;
    }
    dragging = { id: e.pointerId, offset };
    el.setPointerCapture(e.pointerId);
    slider.focus(e.pointerType === 'mouse');
    e.preventDefault();
    const p = pointed(e.clientY, offset);
    if (p !== position) moveTo(p);
  });
  el.addEventListener('pointermove', (e) => {
    if (tap?.id === e.pointerId && Math.hypot(e.clientX - tap.x, e.clientY - tap.y) > tapSlop) tap = null;
    if (e.pointerId !== dragging?.id) return;
    const p = pointed(e.clientY, dragging.offset);
    if (p !== position) moveTo(p);
  });
  const endDrag = (e) => {
    if (e.pointerId !== dragging?.id) return;
    dragging = null;
    moveTo(position);
  };
  el.addEventListener('pointerup', (e) => {
    if (tap?.id === e.pointerId && Math.hypot(e.clientX - tap.x, e.clientY - tap.y) <= tapSlop) {
      slider.focus(false);
      const p = pointed(tap.y);
      if (p !== position) moveTo(p);
      moveTo(position);
    }
    tap = null;
    endDrag(e);
  });
  el.addEventListener('pointercancel', (e) => {
    tap = null;
    endDrag(e);
  });
  return slider;
}
