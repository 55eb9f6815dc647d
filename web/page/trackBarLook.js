import { px, rgb } from './css.js';

// The look every track bar shares, as the style sheet's custom properties.
export function applyTrackBarLook(root, look) {
  const properties = {
    '--groove-width': px(look.grooveWidth),
    '--groove-edge': rgb(look.grooveEdge),
    '--groove-fill': rgb(look.grooveFill),
    '--tick': rgb(look.tick),
    '--tick-length': px(look.tickLength),
    '--thumb-edge': rgb(look.thumbEdge),
    '--thumb-light': rgb(look.thumbLight),
    '--thumb-shade': rgb(look.thumbShade),
    '--thumb-corner': px(look.thumbCorner),
    '--focus': rgb(look.focus),
    '--focus-frame-inset': px(look.focusFrameInset),
    '--disabled-text': rgb(look.disabledText),
    '--disabled-edge': rgb(look.disabledEdge),
    '--thumb-length': px(look.thumbLength),
    '--thumb-left': px(look.grooveCentre - look.thumbWidth / 2),
    '--drawn-width': px(look.ticksLeft + look.tickLength),
  };
  for (const [name, value] of Object.entries(properties)) root.style.setProperty(name, value);
}
