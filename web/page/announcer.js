// What a change says where the focus does not say it: the new flow after a
// slider moved, and after a step button's press the slider's new value, the
// flow where it changed and an end reached. One polite live region, so each is
// heard once and in the order given.
export function makeAnnouncer(parent) {
  const el = document.createElement('p');
  el.id = 'announcer';
  el.className = 'spoken';
  el.setAttribute('role', 'status');
  el.setAttribute('aria-atomic', 'true');
  parent.append(el);
  let said = '';
  return {
    el,
    // The same words once more are news too (a press at an end): a trailing
    // no-break space, which is not heard, makes them a change.
    say(parts) {
      const text = parts.filter(Boolean).join(', ');
      if (!text) return;
      said = said === text ? `${text}\u00a0` : text;
      el.textContent = said;
    },
  };
}
