// Where the page cannot run, the notice in the file says why instead of the
// window. The file's own words (it was cut short) show unless this script
// marks the page as started; the state lives on the root element.
const root = document.documentElement;
const currentBrowser = 'Bitte öffnen Sie sie in einem aktuellen Browser.';

// Where the compiled module is not in the page, the file the site keeps it in.
const moduleFile = () => document.querySelector('meta[name="tessaro-module"]')?.content;

// True where the file's other scripts arrived whole, and the page starts.
export function fileIsWhole() {
  const module = typeof createTessaro === 'function' || moduleFile();
  const data = [typeof tessaroFonts, typeof tessaroDesign, typeof tessaroFit];
  if (data.includes('undefined') || !module) return false;
  root.dataset.state = 'starting';
  return true;
}

function fail(text) {
  document.querySelector('#notice p').textContent = text;
  root.dataset.state = 'failed';
}

// The module's factory, once its script has run: on the site it is asked
// for once the page's texts are painted (`painted`), so that on a slow link
// the page's own bytes come first.
async function moduleFactory(painted) {
  if (typeof createTessaro === 'function') return createTessaro;
  await painted;
  const script = document.createElement('script');
  script.src = moduleFile();
  return new Promise((resolve, reject) => {
    script.addEventListener('load', () => resolve(createTessaro), { once: true });
    script.addEventListener('error', () => reject(new Error(`${moduleFile()} nicht geladen`)), { once: true });
    document.body.append(script);
  });
}

// Compiles and starts the module, in the background: null at once where the
// browser cannot run it, else a promise of the module, or of null once the
// notice names why it cannot be.
export function startModule(painted) {
  if (typeof WebAssembly !== 'object') {
    fail(`Dieser Browser führt kein WebAssembly aus, das diese Seite braucht. ${currentBrowser}`);
    return null;
  }
  return moduleFactory(painted)
    .then((create) => create())
    .catch((e) => {
      cannotStart(e);
      return null;
    });
}

// The page's WebAssembly did not start, for the reason `e` gives.
export function cannotStart(e) {
  fail(`Das Programm dieser Seite ließ sich nicht starten (${e?.message ?? e}). ${currentBrowser}`);
}

export function markReady() {
  root.dataset.state = 'ready';
}
