import { px } from './css.js';

// The smallest text a phone types into without zooming the page, in CSS pixels.
const smallestTypedText = 16;
// In CSS pixels: the narrowest a proposal's note is set beside the read-outs,
// and the least height it keeps where a page zoomed far in leaves no room.
const narrowestNote = 120;
const smallestNote = 48;

// Typed values over the sliders' read-outs. A click or tap on a read-out, or
// Enter on its slider, opens an entry holding the slider's value, selected,
// with the phone's numeric keypad. Enter reads the text on the C++ side and
// moves the slider there as a key press does; Escape, or the focus leaving,
// closes it with nothing changed. A text that stands for no position keeps
// the entry open, selected again, with the message beside it. The focus goes
// back to the slider. `entries` and `readEntry` are by the track bars' roles;
// `sliders` by the same roles.
//
// Over the flow read-out (the entry of role 'flow') it takes a target flow: a
// click or tap there, or the target key on either slider, opens it holding the
// flow. Enter moves both sliders to `propose`'s positions as key presses do,
// and its note stays under the flow read-out until a slider moves or an entry
// opens; a refused target keeps the entry open and says why; it opens holding
// `targetStart()`. Every message's words are heard through
// `announce(words, withFlow)`, with the units in words, after a move with the
// flow it leads to.
export function makeEntry(design, readEntry, sliders, propose, announce, targetStart) {
  // How long a rounded value's note stays; the room between a message, what it is beside and the screen's edge.
  const { noteMs, gap } = design.entryLook;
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
  message.hidden = true;
  box.append(input);
  document.body.append(box, message);

  let open = null; // {role, framed, readOut, from} while the entry is open; `from`: the slider to go back to
  let noteTimer = null;
  let noteAnchor = null; // the read-out a shown proposal's note keeps clear of
  const hideMessage = () => {
    clearTimeout(noteTimer);
    message.hidden = true;
    message.textContent = '';
    noteAnchor = null;
    message.classList.remove('note');
    message.removeAttribute('aria-hidden');
    Object.assign(message.style, { maxWidth: '', maxHeight: '' });
  };
  // The message under `anchor`, inside the visual viewport. Every message
  // has words for the ear of its own, the units in words, heard through
  // `announce`, so the shown one is hidden from the ear. A target flow's `note` goes
  // where it covers no read-out.
  const say = (text, anchor, note = false) => {
    clearTimeout(noteTimer);
    message.textContent = ''; // the same text again is announced again
    message.hidden = false;
    message.classList.toggle('note', note);
    message.setAttribute('aria-hidden', 'true');
    message.textContent = text;
    if (note && !open) {
      noteAnchor = anchor;
      placeNote(anchor);
      return;
    }
    const r = anchor.getBoundingClientRect();
    const view = visualView();
    const width = Math.min(message.offsetWidth, view.width);
    Object.assign(message.style, {
      left: px(Math.max(view.left, Math.min(r.left, view.left + view.width - width - gap))),
      top: px(r.bottom + gap),
    });
  };

  // A proposal's note is long and gives the read-outs' new numbers: it goes
  // where it covers none of them, first under the flow read-out, else above
  // it, at the foot or the head of the screen, and, where the read-outs stand
  // in a column of their own, beside that column. Where the screen has no such
  // room (a page zoomed far in), on the larger side of the flow read-out,
  // scrolling in itself.
  const placeNote = (anchor) => {
    const view = visualView();
    const readOuts = design.readOuts.map((id) => document.getElementById(id).getBoundingClientRect());
    const a = anchor.getBoundingClientRect();
    const leftOf = Math.min(...readOuts.map((r) => r.left)) - view.left - 2 * gap;
    const rightOf = view.left + view.width - Math.max(...readOuts.map((r) => r.right)) - 2 * gap;
    const spans = [
      [view.left + gap, view.width - 2 * gap],
      [view.left + gap, leftOf],
      [view.left + view.width - gap - rightOf, rightOf],
    ];
    // Measured at the corner: a fixed box's width shrinks with the room right of where it stands.
    Object.assign(message.style, { left: '0px', top: '0px', maxHeight: '' });
    for (const [from, room] of spans) {
      if (room < narrowestNote) continue;
      message.style.maxWidth = px(room);
      const { offsetWidth: width, offsetHeight: height } = message;
      const left = Math.max(from, Math.min(a.left, from + room - width));
      for (const top of [a.bottom + gap, a.top - gap - height, view.top + view.height - gap - height, view.top + gap]) {
        const r = { left, top, right: left + width, bottom: top + height };
        if (top < view.top || r.bottom > view.top + view.height) continue;
        if (readOuts.some((o) => r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom)) continue;
        Object.assign(message.style, { left: px(left), top: px(top) });
        return;
      }
    }
    // No such room: on the larger side of the flow read-out, scrolling in itself where it must.
    message.style.maxWidth = '';
    const above = a.top - view.top - 2 * gap;
    const below = view.top + view.height - a.bottom - 2 * gap;
    const room = Math.min(Math.max(above, below, smallestNote), view.height - 2 * gap);
    message.style.maxHeight = px(room);
    const height = message.offsetHeight;
    const wanted = below >= above ? a.bottom + gap : a.top - gap - height;
    const top = Math.max(view.top + gap, Math.min(wanted, view.top + view.height - gap - height));
    Object.assign(message.style, {
      left: px(Math.max(view.left, Math.min(a.left, view.left + view.width - message.offsetWidth - gap))),
      top: px(top),
    });
  };

  // Over the read-out, moved up where the keyboard would cover it or its message.
  const place = () => {
    if (!open) {
      if (noteAnchor) placeNote(noteAnchor); // the screen turned or the keyboard went with the note shown
      return;
    }
    const r = open.readOut.getBoundingClientRect();
    const view = visualView();
    // As high as the read-out's text, within the screen's width where a page is zoomed far in.
    const ems = input.offsetWidth / parseFloat(getComputedStyle(input).fontSize); // its width, as the style sheet has it
    input.style.fontSize = px(Math.max(smallestTypedText, Math.min(r.height / 1.15, view.width / ems)));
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

  // `from`: the slider the focus goes back to; the slider's own for its entry.
  const show = (role, framed, from = role) => {
    const entry = design.entries[role];
    hideMessage();
    open = { role, framed, readOut: document.getElementById(entry.readOut), from };
    input.setAttribute('aria-label', entry.name);
    input.setAttribute('aria-description', entry.allowed);
    input.removeAttribute('aria-invalid');
    // A slider's value, or the flow as its read-out shows it, without the unit.
    input.value = sliders[role]?.el.getAttribute('aria-valuenow') ?? targetStart();
    box.hidden = false;
    place();
    input.focus({ preventScroll: true });
    input.select();
  };

  const close = (focusSlider) => {
    if (!open) return;
    const { from, framed } = open;
    open = null; // first: the focus leaving the entry closes it too
    hideMessage();
    box.hidden = true;
    if (focusSlider) sliders[from].focus(framed);
    // On a phone the keyboard has gone: the flow is in sight again.
    if (document.documentElement.dataset.arrangement === 'phone') {
      document.getElementById(design.roles.flowReadOut).scrollIntoView({ block: 'nearest' });
    }
  };

  // Both sliders to the proposal, each as a key press moves it; the note after the moves, which would take it away.
  const enterTarget = () => {
    const proposal = propose(input.value);
    if (proposal.fan_level === undefined) {
      input.setAttribute('aria-invalid', 'true');
      say(proposal.note, box, true);
      announce(proposal.spokenNote, false);
      place();
      input.select();
      return;
    }
    const readOut = open.readOut;
    close(true);
    for (const role of ['fan_level', 'pressure']) {
      sliders[role].moveTo(proposal[role]);
      sliders[role].moveTo(proposal[role]);
    }
    say(proposal.note, readOut, true);
    announce(proposal.spokenNote, true);
  };

  const enter = () => {
    const { role } = open;
    if (!sliders[role]) {
      enterTarget();
      return;
    }
    const read = readEntry[role](input.value);
    if (read.position === undefined) {
      input.setAttribute('aria-invalid', 'true');
      say(read.message, box);
      announce(read.spokenMessage, false);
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
      announce(read.spokenMessage, true);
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

  const target = design.entries.flow;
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
    // The flow's entry sends the focus to the fan-level slider afterwards.
    const from = slider ? role : 'fan_level';
    readOut.addEventListener('pointerup', (e) => {
      if (e.pointerId !== pressed) return;
      pressed = null;
      show(role, false, from);
    });
    readOut.addEventListener('pointercancel', () => {
      pressed = null; // the page scrolled under the finger
    });
    readOut.addEventListener('click', (e) => {
      if (e.detail === 0) show(role, false, from);
    });
    if (!slider) continue;
    slider.el.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        show(role, true);
      } else if (e.key.toUpperCase() === target.key && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        show('flow', true, role);
      }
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
    // After the page was laid out anew: the entry and a shown note placed for the new layout.
    relayout: place,
  };
}

// The part of the page on screen, in the layout viewport's coordinates: less
// the keyboard where the browser tells.
function visualView() {
  const v = window.visualViewport;
  if (!v) return { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
  return { left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height };
}
