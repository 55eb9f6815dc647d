// The tick marks beside a track bar: one per position, or on a slider too
// short for them all every second, third, … one.

const svgNs = 'http://www.w3.org/2000/svg';

// Of the positions 0..count, those a slider `length` px long draws a tick
// at: every one where they stay `spacing` apart, else every second, third, …
// and always both ends, none closer to the last than that.
export function drawnTicks(count, length, spacing) {
  const every = Math.max(1, Math.ceil((spacing * count) / Math.max(length, 1) - 1e-9));
  return (i) => i === count || (i % every === 0 && count - i >= every);
}

// The element the ticks are drawn into, one path of them.
export function makeTicks() {
  const ticks = document.createElementNS(svgNs, 'svg');
  ticks.setAttribute('class', 'ticks');
  ticks.setAttribute('aria-hidden', 'true');
  ticks.append(document.createElementNS(svgNs, 'path'));
  return ticks;
}

// The tick marks of slider element `el`, one per position along a track
// `span` pixels long (the window's, or the longer one the page lays out), or
// those `drawn(i)` picks where a short track has no room for all. One path
// of 1 px bars: an element per tick makes building the sliders several times
// as slow, and some engines round a repeating gradient's tile, dropping whole
// runs of ticks.
export function drawTicks(el, d, look, span, drawn = () => true) {
  const count = d.maximum - d.minimum;
  const length = look.tickLength;
  let path = '';
  for (let i = 0; i <= count; ++i) {
    if (drawn(i)) path += `M0 ${Math.round((i * span * 1000) / count) / 1000}h${length}v1h${-length}z`;
  }
  el.querySelector('.ticks path').setAttribute('d', path);
}
