// Builds the web edition from its parts: the page's style, the two Liberation
// Sans faces cut down to the characters the page can show, the design data,
// the rule of its first layout (a WebAssembly module of its own), the page's
// script (its modules joined into one and minified) and the compiled module.
// Each part is made once and goes into index.html twice:
// - the one self-contained page, with every part inline;
// - the installable site, the same page with the compiled module and its
//   WebAssembly in files beside it, under a policy that allows the site's own
//   origin only, with a web app manifest, the icons, and a service worker that
//   keeps it all for use without network.
//   node build-web.mjs --module tessaro_web.js --fit tessaro_fit.wasm --fonts DIR --work DIR --icons DIR --desktop FILE
//                      [--page PAGE] [--site DIR] [--template index.html]
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { minify } from 'terser';
import { bundle } from './bundle.mjs';
import { bindExports } from './page/exports.js';

const here = dirname(fileURLToPath(import.meta.url));
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []),
);
for (const key of ['module', 'fit', 'fonts', 'work', 'icons', 'desktop']) {
  if (!args[key]) throw new Error(`build-web: --${key} is missing`);
}
if (!args.page && !args.site) throw new Error('build-web: --page or --site names what to build');
mkdirSync(args.work, { recursive: true });

const read = (file) => readFileSync(join(here, file), 'utf8');
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
// Nothing inlined may end the script or style element it sits in.
const inert = (text) => text.replace(/<\/(script|style)/gi, '<\\/$1');
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
// Puts the parts in a text's /*@NAME@*/ places; a place without its part stops the build.
const fill = (text, parts) =>
  text.replace(/\/\*@([A-Z]+)@\*\//g, (_, key) => {
    if (parts[key] === undefined) throw new Error(`build-web: no part for /*@${key}@*/`);
    return parts[key];
  });

// Every character a visible label or button can show: the design texts, the
// step buttons' signs, the installed site's update notice, and the read-outs
// of every slider position, as the C++ handlers write them.
function shownAndHeard(tessaro, design) {
  const shown = { normal: new Set(), bold: new Set() };
  const weightOf = Object.fromEntries(design.labels.map((l) => [l.name, l.bold ? 'bold' : 'normal']));
  const addText = (label, text) => {
    for (const c of text) shown[weightOf[label]].add(c);
  };
  for (const l of design.labels) addText(l.name, l.text);
  for (const t of design.trackBars) {
    for (const b of Object.values(t.stepButtons)) for (const c of b.text) shown.normal.add(c);
  }
  for (const text of Object.values(design.site)) for (const c of text) shown.normal.add(c);
  // And every character of the words a screen reader is given, which are laid out unseen.
  const heard = new Set();
  const addWords = (text) => {
    for (const c of text) heard.add(c);
  };
  tessaro.start();
  const [fan, pressure] = ['fan_level', 'pressure'].map((role) => design.trackBars.find((t) => t.role === role));
  for (let f = fan.minimum; f <= fan.maximum; ++f) {
    tessaro.move.fan_level(f);
    for (let p = pressure.minimum; p <= pressure.maximum; ++p) {
      tessaro.move.pressure(p);
      const view = tessaro.view();
      for (const [name, text] of Object.entries(view.labels)) addText(name, text);
      for (const text of Object.values(view.spoken)) addWords(text);
    }
  }
  // The entries' messages (a text each of what is not taken, and a rounded
  // value) and the words heard.
  const said = (role, typed) => {
    const { message } = tessaro.entry.enter(design.entries[role].field, -1, typed);
    addWords(message.shown);
    addWords(message.spoken);
  };
  for (const t of design.trackBars) {
    for (const typed of ['', 'x', '1000000', `${t.lowestValue},1`]) said(t.role, typed);
    for (const b of Object.values(t.stepButtons)) addWords(b.endReached);
  }
  // The target flow's notes and refusals, from operating points that give each
  // kind: a proposal, one below the pressure slider's range, none to start from.
  for (const [f, p, typed] of [
    [fan.position, pressure.position, ['300', '600', 'x', '0', '']],
    [fan.minimum, pressure.maximum, ['100']],
    [fan.maximum, pressure.position, ['100']],
  ]) {
    tessaro.move.fan_level(f);
    tessaro.move.pressure(p);
    for (const t of typed) said('flow', t);
  }
  for (const l of design.labels) if (l.words) addWords(l.words);
  return { shown, heard };
}

// The labels' faces, and the words heard in a face of their own for the
// characters the labels do not have, so the labels' face stays as it is and
// no text falls back to the system's fonts.
function subsetFonts({ shown, heard }) {
  const messages = new Set([...heard].filter((c) => !shown.normal.has(c)));
  const python = process.env.PYTHON_FONTTOOLS ?? '/usr/bin/python3';
  const subset = (file, characters, name = file.replace(/\.ttf$/, '.woff')) => {
    const out = join(args.work, name);
    const text = [...characters].sort().join('');
    execFileSync(python, [
      '-m', 'fontTools.subset', join(args.fonts, file),
      `--text=${text}`, '--flavor=woff', '--no-hinting', '--desubroutinize',
      '--layout-features=kern', '--drop-tables+=FFTM', `--output-file=${out}`,
    ]);
    return readFileSync(out).toString('base64');
  };
  return {
    regular: subset('LiberationSans-Regular.ttf', shown.normal),
    bold: subset('LiberationSans-Bold.ttf', shown.bold),
    messages: {
      face: subset('LiberationSans-Regular.ttf', messages, 'LiberationSans-Messages.woff'),
      unicodeRange: [...messages].map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase()}`).join(','),
    },
  };
}

// The compiled module as emscripten writes it, its WebAssembly inline as
// base64 (no fetch, so the page runs from file:// too); and for the site the
// same script with its WebAssembly in a file beside it, fetched as bytes: no
// base64 to send, decode or collect.
const wasmFile = 'tessaro.wasm';
function splitModule(text) {
  const inlineWasm = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/g;
  const wasms = [...text.matchAll(inlineWasm)];
  if (wasms.length !== 1) throw new Error('build-web: the module must hold its WebAssembly, once');
  return {
    inline: text,
    beside: text.replace(inlineWasm, () => JSON.stringify(wasmFile)),
    wasm: Buffer.from(wasms[0][1], 'base64'),
  };
}

const createTessaro = createRequire(import.meta.url)(resolve(args.module));
const tessaro = bindExports(await createTessaro());
const design = tessaro.design();
const moduleText = splitModule(readFileSync(args.module, 'utf8'));
// The parts every document of the edition is made of, ready to go inline.
const parts = {
  TITLE: escapeHtml(design.caption), // the window's caption names the browser's tab
  // The window's colour from the design, there before any script runs.
  STYLE: inert(fill(read('style.css'), { WINDOW: `rgb(${design.window.colour.join(',')})` })),
  FONTS: inert(`const tessaroFonts = ${JSON.stringify(subsetFonts(shownAndHeard(tessaro, design)))};`),
  // The design data as the module hands it over, there before the module is:
  // the page is laid out and painted from it while the module compiles.
  DESIGN: inert(`const tessaroDesign = ${JSON.stringify(design)};`),
  // The window-or-hand choice for the first layout, which comes before the
  // module too; inline in both documents, as it is compiled at once.
  FIT: `const tessaroFit = ${JSON.stringify(readFileSync(args.fit).toString('base64'))};`,
  // Minified: fewer bytes to fetch and parse before the first paint. The
  // global names the other scripts share stay as they are.
  SCRIPT: inert(
    (await minify(bundle(join(here, 'page', 'main.js')), { ecma: 2020, compress: { passes: 2 }, mangle: true })).code,
  ),
};
const template = readFileSync(args.template ?? join(here, 'index.html'), 'utf8');

if (args.page) {
  const html = fill(template, {
    ...parts,
    // Nothing may be fetched, from anywhere. Browsers that predate
    // 'wasm-unsafe-eval' compile WebAssembly only under 'unsafe-eval'.
    POLICY:
      "default-src 'none'; script-src 'unsafe-inline' 'unsafe-eval' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src 'none'; font-src 'none'; connect-src 'none'",
    HEAD: '',
    MODULE: `<script id="tessaro-module">\n${inert(moduleText.inline)}\n</script>`,
    REGISTER: '',
  });
  writeFileSync(args.page, html);
  console.log(`${args.page}: ${html.length} bytes (${(html.length / 1024).toFixed(1)} KiB)`);
}

if (args.site) {
  // Short enough for a home screen to show in full; the long name and the
  // description are the desktop entry's.
  const shortName = 'Volumenstrom';
  const entry = Object.fromEntries(
    readFileSync(args.desktop, 'utf8')
      .split('\n')
      .filter((line) => /^[A-Za-z]+=/.test(line))
      .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]),
  );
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
  const manifestText = `${JSON.stringify(manifest, null, 2)}\n`;

  // The compiled module in a file of its own, asked for by the page once its
  // texts are painted, and compiled while the rest is laid out.
  const moduleFile = 'tessaro.js';
  const head = [
    `<meta name="description" content="${escapeHtml(entry.Comment)}">`,
    `<meta name="theme-color" content="${windowColour}">`,
    `<meta name="tessaro-module" content="${moduleFile}">`,
    '<link rel="manifest" href="manifest.webmanifest">',
    `<link rel="icon" href="icons/${favicon.file}" sizes="${favicon.sizes}">`,
    `<link rel="apple-touch-icon" href="icons/${icons[0].file}">`,
  ];
  const source = (file) => readFileSync(join(here, 'site', file), 'utf8');

  // The page registers the worker and tells of a newer build; the build's
  // store is named after everything the site holds, so a new build replaces
  // the old store on the next visit with network.
  const worker = 'service-worker.js';
  const siteDocument = (store, policy) =>
    fill(template, {
      ...parts,
      POLICY: policy,
      HEAD: `\n${head.join('\n')}`,
      MODULE: '',
      REGISTER: `\n<script>\n${inert(fill(source('register.js'), { SITE: JSON.stringify({ store, worker, texts: design.site }) }))}</script>`,
    });
  const version = createHash('sha256');
  version.update(siteDocument('', '')).update(moduleText.beside).update(moduleText.wasm).update(manifestText).update(source(worker));
  for (const icon of iconFiles) version.update(icon.file).update(readFileSync(join(args.icons, icon.dir, iconName)));
  const store = `tessaro-${version.digest('hex').slice(0, 16)}`;

  // The page's inline scripts by their hashes: nothing else may run, and
  // nothing from another origin may be fetched.
  const scripts = [...siteDocument(store, '').matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => sha256(m[1]));
  const policy = [
    "default-src 'self'",
    // Older engines compile WebAssembly only under 'unsafe-eval', as on the page from disk.
    `script-src 'self' 'unsafe-eval' 'wasm-unsafe-eval' ${scripts.join(' ')}`,
    "style-src 'self' 'unsafe-inline'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');

  // Every file of the site, kept by the worker.
  const files = {
    'index.html': siteDocument(store, policy),
    [moduleFile]: moduleText.beside,
    [wasmFile]: moduleText.wasm,
    'manifest.webmanifest': manifestText,
  };
  const kept = ['./', ...Object.keys(files), ...iconFiles.map((i) => `icons/${i.file}`)];
  files[worker] = fill(source(worker), { STORE: JSON.stringify(store), FILES: JSON.stringify(kept) });

  rmSync(args.site, { recursive: true, force: true });
  mkdirSync(join(args.site, 'icons'), { recursive: true });
  for (const [name, text] of Object.entries(files)) writeFileSync(join(args.site, name), text);
  for (const icon of iconFiles) copyFileSync(join(args.icons, icon.dir, iconName), join(args.site, 'icons', icon.file));
  console.log(`${args.site}: ${Object.keys(files).length} files and ${iconFiles.length} icons`);
}
