// Runs inside the compiled module's factory, before its own start-up code.
// The module carries its WebAssembly as base64 (one file, no fetch); decode it
// with the browser's native base64 decoder where there is one, which takes a
// fraction of the byte-by-byte loop the runtime would otherwise run, and
// compile it synchronously, as the runtime itself would.
// The runtime would only log a failure here and go on without exports: it is
// kept on the module for the page to report.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  try {
    const base64 = wasmBinaryFile.slice(dataURIPrefix.length);
    const bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(base64) : intArrayFromBase64(base64);
    const module = new WebAssembly.Module(bytes);
    const instance = new WebAssembly.Instance(module, imports);
    receiveInstance(instance, module);
    return instance.exports;
  } catch (e) {
    Module['startFailure'] = e;
    throw e;
  }
};
