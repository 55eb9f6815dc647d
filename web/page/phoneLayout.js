// The window's controls arranged for a phone in the hand, from the design's
// `phone` data, in CSS pixels. Portrait: title and instructions across the
// top, the two sliders down the sides with the fan level's and the
// pressure's read-outs between them, the chart across the screen, the flow
// under it. Landscape: the same header, then the pressure slider, the chart,
// the fan-level slider and the three read-outs side by side. Each slider has
// its + step button at its top end and its - at its bottom end: beside it, or
// above and below it where the width is too short for that.

// Whether the window's design, fitted to the viewport, is too small to read
// or hit; and the scale it is shown at where it is not.
export function windowScale(viewport, design) {
  const fit = Math.min(viewport.width / design.window.width, viewport.height / design.window.height);
  const { smallestWindowPercent, largestWindowPercent } = design.phone;
  return fit < smallestWindowPercent / 100 ? null : Math.min(fit, largestWindowPercent / 100);
}

// The width the header's lines wrap at.
export function contentWidth(viewport, phone) {
  return viewport.width - 2 * phone.margin;
}

// Where everything goes at a viewport. `sizes[name]` is each label's
// {width, height} as laid out, the header's wrapped at `contentWidth`.
// Returns the labels' places, each slider's and step button's rectangle, the
// chart's region and the page's height.
export function arrangePhone(viewport, design, sizes) {
  const p = design.phone;
  const { margin: m, gap, trackBarWidth: bar, stepButtonSize: button } = p;
  const group = (g) => p.labels.filter((l) => l.group === g).map((l) => l.name);
  const labels = {};
  const stack = (names, left, top, alignRight = false) => {
    let y = top;
    for (const name of names) {
      const s = sizes[name];
      labels[name] = { left: alignRight ? left - s.width : left, top: y };
      y += s.height;
    }
    return y;
  };
  const widest = (names) => Math.max(...names.map((n) => sizes[n].width));
  const tallest = (names) => Math.max(...names.map((n) => sizes[n].height));
  const region = design.chartRegion;
  const heightOf = (width) => (width * region.height) / region.width;
  // A slider column, the + button at the top (the highest value), the - at the bottom.
  const besideColumn = (left, buttonLeft, top, height) => ({
    raise: { left: buttonLeft, top, width: button, height: button },
    track: { left, top, width: bar, height },
    lower: { left: buttonLeft, top: top + height - button, width: button, height: button },
  });
  const stackedColumn = (left, top, height) => {
    const x = left + (bar - button) / 2;
    return {
      raise: { left: x, top, width: button, height: button },
      track: { left, top: top + button + gap, width: bar, height: height - 2 * (button + gap) },
      lower: { left: x, top: top + height - button, width: button, height: button },
    };
  };

  const headerBottom = stack(group('header'), m, m);
  const top = headerBottom + gap;
  const readOutWidth = widest([...group('fanLevel'), ...group('pressure'), ...group('flow')]);
  // Side by side where the chart gets a fair share of the width, the step
  // buttons beside the sliders where that still leaves it; stacked on a
  // screen too narrow for that (a zoomed browser window), as in portrait.
  const fair = (p.sideBySideChartPercent / 100) * viewport.width;
  const roomWith = (columnWidth) => viewport.width - 2 * m - 2 * columnWidth - 3 * gap - readOutWidth;
  const besideWidth = bar + gap + button;
  const buttonsBeside = roomWith(besideWidth) >= fair;
  const room = roomWith(buttonsBeside ? besideWidth : bar);
  const portrait = viewport.height >= viewport.width || room < fair;
  let chart;
  let columns;
  let bottom;
  if (portrait) {
    const chartWidth = contentWidth(viewport, p);
    const flowHeight = tallest(group('flow'));
    const below = gap + heightOf(chartWidth) + gap + flowHeight + m;
    const readOuts = group('fanLevel').concat(group('pressure')).reduce((h, n) => h + sizes[n].height, gap);
    let height = viewport.height - top - below;
    // Too short beside the header: the header scrolls away, the rest fills a screen.
    if (height < p.shortestTrackBar) height = viewport.height - m - below;
    height = Math.max(height, readOuts, 2 * button + gap);
    const right = viewport.width - m - bar;
    columns = {
      pressure: besideColumn(m, m + bar + gap, top, height),
      fan_level: besideColumn(right, right - gap - button, top, height),
    };
    const fanBottom = stack(group('fanLevel'), right - 2 * gap - button, top, true);
    stack(group('pressure'), m + bar + 2 * gap + button, fanBottom + gap);
    chart = { left: m, top: top + height + gap, width: chartWidth, height: heightOf(chartWidth) };
    const [readOut, caption] = group('flow');
    const flowTop = chart.top + chart.height + gap;
    labels[readOut] = { left: m, top: flowTop + flowHeight - sizes[readOut].height };
    labels[caption] = {
      left: m + sizes[readOut].width + gap,
      top: flowTop + flowHeight - sizes[caption].height,
    };
    bottom = flowTop + flowHeight + m;
  } else {
    const height = viewport.height - top - m;
    const chartHeight = Math.min(height, heightOf(room));
    const chartWidth = (chartHeight * region.width) / region.height;
    const columnWidth = buttonsBeside ? besideWidth : bar;
    const left = (viewport.width - (2 * columnWidth + 3 * gap + chartWidth + readOutWidth)) / 2;
    const fanLeft = left + columnWidth + 2 * gap + chartWidth;
    columns = buttonsBeside
      ? {
          pressure: besideColumn(left, left + bar + gap, top, height),
          fan_level: besideColumn(fanLeft + button + gap, fanLeft, top, height),
        }
      : { pressure: stackedColumn(left, top, height), fan_level: stackedColumn(fanLeft, top, height) };
    chart = { left: left + columnWidth + gap, top: top + (height - chartHeight) / 2, width: chartWidth, height: chartHeight };
    const readOutLeft = fanLeft + columnWidth + gap;
    const fanBottom = stack(group('fanLevel'), readOutLeft, top);
    const pressureBottom = stack(group('pressure'), readOutLeft, fanBottom + gap);
    stack(group('flow'), readOutLeft, pressureBottom + gap);
    bottom = top + height + m;
  }
  return { portrait, labels, columns, chart, height: bottom };
}
