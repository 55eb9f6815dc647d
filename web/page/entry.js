import { px } from './css.js';

// How long a rounded value's note stays beside its read-out, in ms.
const noteMs = 5000;
// The smallest text a phone types into without zooming the page, in CSS pixels.
const smallestTypedText = 16;
// Room between the message, the entry or read-out above it and the screen's edge, in CSS pixels.
const gap = 4;

// Typed values over the sliders' read-outs. A click or tap on a read-out, or
// Enter on its slider, opens an entry holding the slider's value, selected,
// with the phone's numeric keypad. Enter reads the text on the C++ side and
// moves the slider there as a key press does; Escape, or the focus leaving,
// closes it with nothing changed. A text that stands for no position keeps
// the entry open, selected again, with the message beside it. The focus goes
// back to the slider. `entries` and `readEntry` are by the track bars' roles;
// `sliders` by the same roles.
export function makeEntry(design, readEntry, sliders) {
  const box = document.createElement('div');
  box.className = 'value-entry';
  box.hidden = true;
  const input = document.createElement('input');
  Object.assign(input, { type: 'text', autocomplete: 'off', spellcheck: false });
  input.setAttribute('inputmode', 'decimal');
  input.setAttribute('enterkeyhint', 'done');
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocapitalize', 'off');
  const message = document.createElement('p');
  message.className = 'entry-message';
  message.id = 'entry-message';
  message.setAttribute('role', 'alert');
  message.hidden = true;
  box.append(input);
  document.body.append(box, message);

  let open = null; // {role, framed, readOut} while the entry is open
  let noteTimer = null;
  const hideMessage = () => {
    clearTimeout(noteTimer);
    message.hidden = true;
    message.textContent = '';
  };
  // The message under `anchor`, inside the visual viewport; spoken as an alert.
  const say = (text, anchor) => {
    clearTimeout(noteTimer);
    message.textContent = ''; // the same text again is announced again
    message.hidden = false;
    message.textContent = text;
    const r = anchor.getBoundingClientRect();
    const view = visualView();
    const width = Math.min(message.offsetWidth, view.width);
    Object.assign(message.style, {
      left: px(Math.max(view.left, Math.min(r.left, view.left + view.width - width - gap))),
      top: px(r.bottom + gap),
    });
  };

  // Over the read-out, moved up where the keyboard would cover it or its message.
  const place = () => {
    if (!open) return;
    const r = open.readOut.getBoundingClientRect();
    input.style.fontSize = px(Math.max(smallestTypedText, r.height / 1.15));
    const view = visualView();
    const height = box.offsetHeight;
    const below = message.hidden ? 0 : message.offsetHeight + gap;
    const width = box.offsetWidth;
    const top = Math.max(view.top, Math.min(r.top + (r.height - height) / 2, view.top + view.height - height - below));
    const left = Math.max(view.left, Math.min(r.left, view.left + view.width - width));
    Object.assign(box.style, { left: px(left), top: px(top) });
    if (!message.hidden) Object.assign(message.style, { top: px(top + height + gap) });
  };
  window.visualViewport?.addEventListener('resize', place);
  window.visualViewport?.addEventListener('scroll', place);

  const show = (role, framed) => {
    const entry = design.entries[role];
    const slider = sliders[role];
    hideMessage();
    open = { role, framed, readOut: document.getElementById(entry.readOut) };
    input.setAttribute('aria-label', entry.name);
    input.setAttribute('aria-description', entry.allowed);
    input.removeAttribute('aria-invalid');
    input.value = slider.el.getAttribute('aria-valuenow');
    box.hidden = false;
    place();
    input.focus({ preventScroll: true });
    input.select();
  };

  const close = (focusSlider) => {
    if (!open) return;
    const { role, framed } = open;
    open = null; // first: the focus leaving the entry closes it too
    hideMessage();
    box.hidden = true;
    if (focusSlider) sliders[role].focus(framed);
    // On a phone the keyboard has gone: the flow is in sight again.
    if (document.documentElement.dataset.arrangement === 'phone') {
      document.getElementById(design.roles.flowReadOut).scrollIntoView({ block: 'nearest' });
    }
  };

  const enter = () => {
    const { role } = open;
    const read = readEntry[role](input.value);
    if (read.position === undefined) {
      input.setAttribute('aria-invalid', 'true');
      say(read.message, box);
      place();
      input.select();
      return;
    }
    const readOut = open.readOut;
    close(true);
    // A step and the end of the move, as a key press runs the change handling.
    sliders[role].moveTo(read.position);
    sliders[role].moveTo(read.position);
    if (read.rounded) {
      say(read.message, readOut);
      noteTimer = setTimeout(hideMessage, noteMs);
    }
  };

  input.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      enter();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      close(true);
    }
  });
  input.addEventListener('blur', () => close(false));

  for (const [role, entry] of Object.entries(design.entries)) {
    const slider = sliders[role];
    // Opened as a press on the read-out ends, however long a finger rests
    // (a slow tap makes no click); a screen reader's activation is a click
    // without a press. The press makes no mouse events after it, whose
    // default would take the focus from the entry again.
    const readOut = document.getElementById(entry.readOut);
    let pressed = null;
    readOut.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || e.button !== 0) return;
      pressed = e.pointerId;
      e.preventDefault();
    });
    readOut.addEventListener('pointerup', (e) => {
      if (e.pointerId !== pressed) return;
      pressed = null;
      show(role, false);
    });
    readOut.addEventListener('pointercancel', () => {
      pressed = null; // the page scrolled under the finger
    });
    readOut.addEventListener('click', (e) => {
      if (e.detail === 0) show(role, false);
    });
    slider.el.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      show(role, true);
    });
    // The note of a rounded value lasts until the slider moves on.
    slider.el.addEventListener('tessaro-change', () => {
      if (!open) hideMessage();
    });
  }
  return {
    get isOpen() {
      return open !== null;
    },
    open: show,
  };
}

// The part of the page on screen, in the layout viewport's coordinates: less
// the keyboard where the browser tells.
function visualView() {
  const v = window.visualViewport;
  if (!v) return { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
  return { left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height };
}
