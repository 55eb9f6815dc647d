// Runs inside the compiled module's factory, before its own start-up code.
// The module carries its WebAssembly as base64 (one file, no fetch, so it
// runs from file:// too); decode it with the browser's native base64 decoder
// where there is one, and compile and instantiate it asynchronously: the
// engine compiles off the main thread, which stays free to paint the page.
// The module's promise settles once the instance is there.
// The runtime would only log a failure here and wait for ever: it rejects
// the module's promise instead, for the page to report.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const fail = (e) => readyPromiseReject(e);
  try {
    const base64 = wasmBinaryFile.slice(dataURIPrefix.length);
    const bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(base64) : intArrayFromBase64(base64);
    WebAssembly.instantiate(bytes, imports)
      .then(({ instance, module }) => receiveInstance(instance, module))
      .catch(fail);
  } catch (e) {
    fail(e);
  }
  return {}; // the exports arrive with the instance
};
