// Builds the one self-contained page: the compiled module, the page's script
// (its modules joined into one and minified) and style, and the two Liberation
// Sans faces cut down to the characters the page can show, all inlined into
// index.html.
//   node build-page.mjs --module tessaro_web.js --fonts DIR --work DIR --out PAGE
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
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
for (const key of ['module', 'fonts', 'work', 'out']) {
  if (!args[key]) throw new Error(`build-page: --${key} is missing`);
}
mkdirSync(args.work, { recursive: true });

// Every character a visible label or button can show: the design texts, the
// step buttons' signs, the installed site's update notice, and the read-outs
// of every slider position, as the C++ handlers write them.
const createTessaro = createRequire(import.meta.url)(resolve(args.module));
const tessaro = bindExports(await createTessaro());
const design = tessaro.design();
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
// value) and the words heard, in a face of their own for the characters the
// labels do not have, so the labels' face stays as it is and no text falls
// back to the system's fonts.
for (const t of design.trackBars) {
  for (const typed of ['', 'x', '1000000', `${t.lowestValue},1`]) addWords(tessaro.readEntry[t.role](typed).message);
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
  for (const t of typed) {
    const proposal = tessaro.propose(t);
    addWords(proposal.note);
    addWords(proposal.spokenNote);
  }
}
for (const l of design.labels) if (l.words) addWords(l.words);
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
const fonts = {
  regular: subset('LiberationSans-Regular.ttf', shown.normal),
  bold: subset('LiberationSans-Bold.ttf', shown.bold),
  messages: {
    face: subset('LiberationSans-Regular.ttf', messages, 'LiberationSans-Messages.woff'),
    unicodeRange: [...messages].map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase()}`).join(','),
  },
};

const read = (file) => readFileSync(join(here, file), 'utf8');
// Nothing inlined may end the script or style element it sits in.
const inert = (text) => text.replace(/<\/(script|style)/gi, '<\\/$1');
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const parts = {
  TITLE: escapeHtml(design.caption), // the window's caption names the browser's tab
  // The window's colour from the design, there before any script runs.
  STYLE: read('style.css').replace('/*@WINDOW@*/', `rgb(${design.window.colour.join(',')})`),
  FONTS: `const tessaroFonts = ${JSON.stringify(fonts)};`,
  // The design data as the module hands it over, there before the module is:
  // the page is laid out and painted from it while the module compiles.
  DESIGN: `const tessaroDesign = ${JSON.stringify(design)};`,
  MODULE: readFileSync(args.module, 'utf8'),
  // Minified: fewer bytes to fetch and parse before the first paint. The
  // global names the other scripts share stay as they are.
  PAGE: (await minify(bundle(join(here, 'page', 'main.js')), { ecma: 2020, compress: { passes: 2 }, mangle: true })).code,
};
const html = read('index.html').replace(/\/\*@(TITLE|STYLE|FONTS|DESIGN|MODULE|PAGE)@\*\//g, (_, key) => inert(parts[key]));
writeFileSync(args.out, html);
console.log(`${args.out}: ${html.length} bytes (${(html.length / 1024).toFixed(1)} KiB)`);
