// Runs inside the compiled module's factory, before its own start-up code.
// In the one-file page the module carries its WebAssembly as base64 (no
// fetch, so it runs from file:// too): decoded with the browser's native base64
// decoder where there is one, and compiled and instantiated at once, in the
// task that starts the page: the engines compile a function on its first call,
// so this takes well under a millisecond (a few in Firefox), and a window-sized
// page shows its first chart in its first frame. On the site it is a file of
// its own beside the script, fetched and compiled asynchronously, off the main
// thread. The module's promise settles once the instance is there.
// The runtime would only log a failure here and wait for ever: it rejects
// the module's promise instead, for the page to report.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const fail = (e) => readyPromiseReject(e);
  const instantiate = (bytes) =>
    WebAssembly.instantiate(bytes, imports).then(({ instance, module }) => receiveInstance(instance, module));
  try {
    if (isDataURI(wasmBinaryFile)) {
      const base64 = wasmBinaryFile.slice(dataURIPrefix.length);
      const bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(base64) : intArrayFromBase64(base64);
      receiveInstance(new WebAssembly.Instance(new WebAssembly.Module(bytes), imports));
    } else {
      const missing = () => {
        throw new Error(`${wasmBinaryFile.split('/').pop()} nicht geladen`);
      };
      fetch(wasmBinaryFile, { credentials: 'same-origin' })
        .then((response) => (response.ok ? response.arrayBuffer() : missing()), missing)
        .then(instantiate)
        .catch(fail);
    }
  } catch (e) {
    fail(e);
  }
  return {}; // the exports arrive with the instance
};
