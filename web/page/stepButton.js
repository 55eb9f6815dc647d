import { px } from './css.js';

// Whether the browser may take a touch that starts on `el` for a scroll
// (its style lets the page pan there): then nothing is set before it is
// known to be a tap or a drag of its own.
export const mayScroll = (el, e) => e.pointerType !== 'mouse' && getComputedStyle(el).touchAction !== 'none';

// Calls `end` each time the page stops being in front of its user: hidden,
// its window unfocused, frozen, or put away for going back and forth. A
// finger lifted meanwhile is never reported to the page.
function onPageEnd(end) {
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && end());
  window.addEventListener('blur', end);
  window.addEventListener('pagehide', end);
  document.addEventListener('freeze', end);
}

// A button that steps the slider by a line: once per tap, click or key, and
// while held, again after the track bar's `repeatDelay` and then every
// `repeatInterval` ms. A hold lasts while any finger that pressed it is down
// and the page is in front; its end runs the change handling once more, as
// a track bar does at the end of a move. At the end of the range the button
// shows it cannot move, stays in the tab order, and a press runs nothing
// but `refused`, so a screen reader can still say the end is reached.
export function makeStepButton(d, role, step, endMove, refused) {
  const design = d.stepButtons[role];
  const button = document.createElement('button');
  button.type = 'button';
  button.className = `step-button ${role}`;
  button.id = `${d.name}-${role}`;
  button.textContent = design.text;
  button.setAttribute('aria-label', design.name);
  Object.assign(button.style, {
    left: px(design.left),
    top: px(design.top),
    width: px(design.width),
    height: px(design.height),
    fontSize: px(design.fontPixels),
  });

  let blocked = false;
  const holders = new Set(); // the pointers down on the button, by id
  let repeat = null; // the timer of the next step while held
  const stopRepeating = () => {
    clearTimeout(repeat);
    repeat = null;
  };
  let stepped = false; // whether the present hold has stepped yet
  const endHold = () => {
    if (holders.size === 0) return;
    holders.clear();
    stopRepeating();
    if (stepped) endMove();
  };

  button.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    if (blocked) return refused();
    const first = holders.size === 0;
    holders.add(e.pointerId);
    // Where the page may scroll under a finger, the first step waits for a tap
    // (the finger lifted) or a hold: a swipe that starts here steps nothing.
    if (first) stepped = !mayScroll(button, e);
    if (!first || stepped) {
      step();
      stepped = true;
    }
    if (!first || blocked) return;
    const again = () => {
      step();
      stepped = true;
      if (repeat !== null) repeat = setTimeout(again, d.repeatInterval);
    };
    repeat = setTimeout(again, d.repeatDelay);
  });
  const letGo = (e) => {
    if (!holders.delete(e.pointerId) || holders.size > 0) return;
    stopRepeating();
    if (!stepped) {
      if (e.type !== 'pointerup') return; // the browser took the finger for a scroll
      step();
    }
    endMove();
  };
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) button.addEventListener(type, letGo);
  onPageEnd(endHold);
  // A held finger asks for no menu.
  button.addEventListener('contextmenu', (e) => e.preventDefault());
  // Enter or Space on the button, or a screen reader's activation: no pointer pressed it.
  button.addEventListener('click', (e) => {
    if (e.detail !== 0) return;
    if (blocked) return refused();
    step();
    endMove();
  });

  return {
    el: button,
    // At the end of the range: the platform's disabled look, and nothing
    // repeats; a hold still ends when its fingers let go.
    block(atEnd) {
      blocked = atEnd;
      if (atEnd) {
        button.setAttribute('aria-disabled', 'true');
        stopRepeating();
      } else {
        button.removeAttribute('aria-disabled');
      }
    },
  };
}
