// The compiled window's C functions, each bound here once by its own name.
// A text one hands out stays valid only until the next call that hands one
// out, so each is read at once.
export function bindExports(wasm) {
  const json = (pointer) => JSON.parse(wasm.UTF8ToString(pointer));
  // A typed text into the module's room for it, then read there for a slider.
  const typed = (read) => (text) => {
    const bytes = new TextEncoder().encode(text);
    const at = wasm._tessaro_typed_text(bytes.length);
    if (at) wasm.HEAPU8.set(bytes, at); // the memory as it stands after the room was made; none for a text too long
    return json(read());
  };
  return {
    design: () => json(wasm._tessaro_design()),
    start: () => wasm._tessaro_start(),
    // A slider's move, by the track bar's role in the design data.
    move: {
      fan_level: (position) => wasm._tessaro_move_fan_level(position),
      pressure: (position) => wasm._tessaro_move_pressure(position),
    },
    view: () => json(wasm._tessaro_view()),
    // The typed entries, by the numbers of the design data's `entries`
    // (`from`: for the flow's, the slider's it is opened from, else -1): what
    // one opens holding, and what Enter comes to for a text, step by step. Nothing moves.
    entry: {
      open: (field, from) => json(wasm._tessaro_open_entry(field, from)),
      enter: (field, from, text) => typed(() => wasm._tessaro_enter_entry(field, from))(text),
    },
    setDeviceRatio: (ratio) => wasm._tessaro_set_device_ratio(ratio),
    // R, G, B, A bytes row by row, a view into the module's memory, and the
    // density they are drawn at.
    chartPixels: () => {
      const width = wasm._tessaro_pixels_width();
      const height = wasm._tessaro_pixels_height();
      const bytes = new Uint8ClampedArray(wasm.HEAPU8.buffer, wasm._tessaro_pixels(), width * height * 4);
      return { width, height, bytes, ratio: wasm._tessaro_pixels_ratio() };
    },
    captionLeft: (readOutRight) => wasm._tessaro_caption_left(readOutRight),
  };
}
