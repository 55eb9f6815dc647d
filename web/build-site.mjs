// Builds the installable site from the self-contained page: the same page as
// index.html, its compiled module beside it in tessaro.js and tessaro.wasm,
// under a policy that allows the site's own origin only, a web app manifest,
// the icons, and a service worker that keeps it all for use without network.
//   node build-site.mjs --page PAGE --module tessaro_web.js --icons DIR --desktop FILE --out DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []),
);
for (const key of ['page', 'module', 'icons', 'desktop', 'out']) {
  if (!args[key]) throw new Error(`build-site: --${key} is missing`);
}

// Short enough for a home screen to show in full; the long name and the
// description are the desktop entry's.
const shortName = 'Volumenstrom';
const entry = Object.fromEntries(
  readFileSync(args.desktop, 'utf8')
    .split('\n')
    .filter((line) => /^[A-Za-z]+=/.test(line))
    .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]),
);
const wasm = await createRequire(import.meta.url)(resolve(args.module))();
const design = JSON.parse(wasm.UTF8ToString(wasm._tessaro_design()));
const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
const windowColour = hex(design.window.colour);

// The icons as the desktop keeps them, and one with room round it for the
// shapes a phone cuts out of it.
const iconName = 'de.zirvel.TessaroQ40.png';
const icons = [
  { dir: '192x192', file: 'icon-192.png', sizes: '192x192', purpose: 'any' },
  { dir: '256x256', file: 'icon-256.png', sizes: '256x256', purpose: 'any' },
  { dir: '512x512', file: 'icon-512.png', sizes: '512x512', purpose: 'any' },
  { dir: 'maskable', file: 'icon-maskable-512.png', sizes: '512x512', purpose: 'maskable' },
];

// The browser's tab shows a small one, which is quick to decode.
const favicon = { dir: '32x32', file: 'icon-32.png', sizes: '32x32' };
// Every icon file the site holds.
const iconFiles = [...icons, favicon];

const manifest = {
  id: './',
  lang: 'de',
  dir: 'ltr',
  name: entry.Name,
  short_name: shortName,
  description: entry.Comment,
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: windowColour,
  theme_color: windowColour,
  categories: ['utilities'],
  icons: icons.map(({ file, sizes, purpose }) => ({ src: `icons/${file}`, sizes, type: 'image/png', purpose })),
};

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

// The compiled module in a file of its own, asked for by the page once its
// texts are painted, and compiled while the rest is laid out.
const moduleFile = 'tessaro.js';
const inlineModule = /<script id="tessaro-module">\n([\s\S]*?)\n<\/script>/;
const whole = readFileSync(args.page, 'utf8');
const inlineWasm = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/g;
const wasmFile = 'tessaro.wasm';
const moduleWithWasm = whole.match(inlineModule)?.[1];
const wasms = [...(moduleWithWasm ?? '').matchAll(inlineWasm)];
if (wasms.length !== 1) throw new Error('build-site: the page must hold the compiled module, with its WebAssembly');
// Its WebAssembly beside it too, fetched as bytes: no base64 to send, decode or collect.
const wasmBytes = Buffer.from(wasms[0][1], 'base64');
const moduleText = moduleWithWasm.replace(inlineWasm, () => JSON.stringify(wasmFile));
const page = whole.replace(inlineModule, '');

const head = [
  `<meta name="description" content="${escapeHtml(entry.Comment)}">`,
  `<meta name="theme-color" content="${windowColour}">`,
  `<meta name="tessaro-module" content="${moduleFile}">`,
  '<link rel="manifest" href="manifest.webmanifest">',
  `<link rel="icon" href="icons/${favicon.file}" sizes="${favicon.sizes}">`,
  `<link rel="apple-touch-icon" href="icons/${icons[0].file}">`,
].join('\n');

const policyTag = /<meta http-equiv="Content-Security-Policy" content="[^"]*">/g;
if ((page.match(policyTag) ?? []).length !== 1) throw new Error('build-site: the page must have one security policy');
const manifestText = `${JSON.stringify(manifest, null, 2)}\n`;
const source = (file) => readFileSync(join(here, 'site', file), 'utf8');
const fill = (text, parts) => text.replace(/\/\*@([A-Z]+)@\*\//g, (_, key) => parts[key]);

// The page registers the worker and tells of a newer build; the build's store
// is named after everything the site holds, so a new build replaces the old
// store on the next visit with network.
const worker = 'service-worker.js';
const registering = (store) =>
  fill(source('register.js'), { SITE: JSON.stringify({ store, worker, texts: design.site }) });
const withRegistering = (store) => page.replace('</body>', () => `<script>\n${registering(store)}</script>\n</body>`);
const version = createHash('sha256');
version.update(withRegistering('')).update(moduleText).update(wasmBytes).update(manifestText).update(source(worker));
for (const icon of iconFiles) version.update(icon.file).update(readFileSync(join(args.icons, icon.dir, iconName)));
const store = `tessaro-${version.digest('hex').slice(0, 16)}`;
let html = withRegistering(store);

// The page's inline scripts by their hashes: nothing else may run, and
// nothing from another origin may be fetched.
const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => sha256(m[1]));
const policy = [
  "default-src 'self'",
  // Older engines compile WebAssembly only under 'unsafe-eval', as on the page from disk.
  `script-src 'self' 'unsafe-eval' 'wasm-unsafe-eval' ${scripts.join(' ')}`,
  "style-src 'self' 'unsafe-inline'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
html = html.replace(policyTag, `<meta http-equiv="Content-Security-Policy" content="${policy}">\n${head}`);

// Every file of the site, kept by the worker.
const files = { 'index.html': html, [moduleFile]: moduleText, [wasmFile]: wasmBytes, 'manifest.webmanifest': manifestText };
const kept = ['./', ...Object.keys(files), ...iconFiles.map((i) => `icons/${i.file}`)];
files[worker] = fill(source(worker), { STORE: JSON.stringify(store), FILES: JSON.stringify(kept) });

rmSync(args.out, { recursive: true, force: true });
mkdirSync(join(args.out, 'icons'), { recursive: true });
for (const [name, text] of Object.entries(files)) writeFileSync(join(args.out, name), text);
for (const icon of iconFiles) copyFileSync(join(args.icons, icon.dir, iconName), join(args.out, 'icons', icon.file));
console.log(`${args.out}: ${Object.keys(files).length} files and ${iconFiles.length} icons`);
