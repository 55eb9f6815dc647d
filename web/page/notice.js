// Where the page cannot run, the notice in the file says why instead of the
// window. The file's own words (it was cut short) show unless this script
// marks the page as started; the state lives on the root element.
const root = document.documentElement;
const currentBrowser = 'Bitte öffnen Sie sie in einem aktuellen Browser.';

// True where the file's other scripts arrived whole, and the page starts.
export function fileIsWhole() {
  if (typeof tessaroFonts === 'undefined' || typeof createTessaro !== 'function') return false;
  root.dataset.state = 'starting';
  return true;
}

function fail(text) {
  document.querySelector('#notice p').textContent = text;
  root.dataset.state = 'failed';
}

// The compiled module, started; or null once the notice names why it cannot be.
export async function startModule(create) {
  if (typeof WebAssembly !== 'object') {
    fail(`Dieser Browser führt kein WebAssembly aus, das diese Seite braucht. ${currentBrowser}`);
    return null;
  }
  try {
    return await create();
  } catch (e) {
    fail(`Das Programm dieser Seite ließ sich nicht starten (${e?.message ?? e}). ${currentBrowser}`);
    return null;
  }
}

export function markReady() {
  root.dataset.state = 'ready';
}
