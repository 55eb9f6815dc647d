// The rule the page lays itself out by before the compiled window is there,
// from a module of its own (src/web/FitExports.cpp): a few hundred bytes of
// WebAssembly, embedded as base64, compiled and instantiated at once. Its one
// function bound here by its own name.
export function bindFit(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(bytes));
  exports._initialize();
  return {
    // The scale the window's design is shown at in the viewport, by a finger
    // where `touch`; null where the hand's arrangement takes over.
    windowScale: (viewport, touch) => exports.tessaro_window_scale(viewport.width, viewport.height, touch ? 1 : 0) || null,
  };
}
