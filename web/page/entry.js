import { px } from './css.js';

// The smallest text a phone types into without zooming the page, in CSS pixels.
const smallestTypedText = 16;
// In CSS pixels: the narrowest a proposal's note is set beside the read-outs,
// and the least height it keeps where a page zoomed far in leaves no room.
const narrowestNote = 120;
const smallestNote = 48;

// Typed values over the sliders' read-outs, and a target flow over the flow's.
// A click or tap on a slider's read-out, or Enter on the slider, opens its
// entry, selected, with the phone's numeric keypad; a click or tap on the flow
// read-out, or the target key on either slider, the target flow's. Escape, or
// the focus leaving, closes it with nothing changed. What an entry opens
// holding and what Enter comes to are the C++ side's (`entry.open`,
// `entry.enter`, through the exports); this carries the steps out: the
// sliders by role in `sliders`, each moved as a key press moves it, and every
// message's words heard through `announce(words, withFlow)`, after a move with
// the flow it leads to.
export function makeEntry(design, entry, sliders, announce) {
  // The room between a message, what it is beside and the screen's edge.
  const { gap } = design.entryLook;
  const field = (role) => design.entries[role]?.field ?? -1;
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
  message.style.setProperty('--entry-gap', px(gap)); // a wide note's room to the screen's edges
  box.append(input);
  document.body.append(box, message);

  let open = null; // {role, from, framed, opening, readOut} while the entry is open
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
  // The message under its read-out, or under the open entry, inside the
  // visual viewport. Every message has words for the ear of its own, the
  // units in words, heard through `announce`, so the shown one is hidden from
  // the ear. A wide one under a read-out, a proposal's note, goes where it
  // covers no read-out.
  const say = ({ shown: text, under, wide }) => {
    const anchor = under ? document.getElementById(under) : box;
    clearTimeout(noteTimer);
    message.textContent = ''; // the same text again is announced again
    message.hidden = false;
    message.classList.toggle('note', wide);
    message.setAttribute('aria-hidden', 'true');
    message.textContent = text;
    if (wide && under) {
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

  // `from`: for the flow's entry, the slider it is opened from.
  const show = (role, framed, from) => {
    const opening = entry.open(field(role), field(from));
    hideMessage();
    open = { role, from, framed, opening, readOut: document.getElementById(opening.readOut) };
    input.setAttribute('aria-label', opening.name);
    input.setAttribute('aria-description', opening.allowed);
    input.removeAttribute('aria-invalid');
    input.value = opening.text;
    box.hidden = false;
    place();
    input.focus({ preventScroll: true });
    input.select();
  };

  // `focus`: the slider to give the focus to, by role; none keeps it where it goes.
  const close = (focus) => {
    if (!open) return;
    const { framed } = open;
    open = null; // first: the focus leaving the entry closes it too
    hideMessage();
    box.hidden = true;
    if (focus) sliders[focus].focus(framed);
    // On a phone the keyboard has gone: the flow is in sight again.
    if (document.documentElement.dataset.arrangement === 'phone') {
      document.getElementById(design.roles.flowReadOut).scrollIntoView({ block: 'nearest' });
    }
  };

  const enter = () => {
    const entered = entry.enter(field(open.role), field(open.from), input.value);
    if (!entered.closes) {
      input.setAttribute('aria-invalid', 'true');
      say(entered.message);
      announce(entered.message.spoken, false);
      place();
      input.select();
      return;
    }
    close(entered.focus);
    // A step and the end of the move, as a key press runs the change handling.
    for (const { role, position } of entered.moves) {
      sliders[role].moveTo(position);
      sliders[role].moveTo(position);
    }
    const { message: after } = entered;
    if (!after) return;
    say(after);
    announce(after.spoken, true);
    if (after.lastsMs !== undefined) noteTimer = setTimeout(hideMessage, after.lastsMs);
  };

  input.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      enter();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      close(open?.opening.back);
    }
  });
  input.addEventListener('blur', () => close());

  const target = design.entries.flow;
  for (const [role, { readOut: readOutId }] of Object.entries(design.entries)) {
    const slider = sliders[role];
    // Opened as a press on the read-out ends, however long a finger rests
    // (a slow tap makes no click); a screen reader's activation is a click
    // without a press. The press makes no mouse events after it, whose
    // default would take the focus from the entry again.
    const readOut = document.getElementById(readOutId);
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
    // A message after an entry lasts until the slider moves on.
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
