// Joins the page's ES modules into one classic script for inlining: each
// module becomes a function scope that returns its exports, after the
// modules it imports. Only the forms the page uses are understood, and
// anything else stops the build rather than slipping through:
//   import { a, b as c } from './file.js';
//   export function f / export async function f / export const x / export class C
import { readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

const importLine = /^import\s*\{([^}]*)\}\s*from\s*'(\.\/[\w.-]+\.js)';[ \t]*$/gm;
const exportDeclaration = /^export\s+((?:async\s+)?function\*?|const|let|class)\s+([\w$]+)/gm;

// `read(path)` gives a module's text; the entry's directory holds them all.
export function bundle(entry, read = (path) => readFileSync(path, 'utf8')) {
  const modules = new Map(); // path -> { name, body, exports }, in dependency order
  const visiting = new Set();
  const visit = (path) => {
    if (modules.has(path)) return modules.get(path);
    if (visiting.has(path)) throw new Error(`bundle: ${path} imports itself through others`);
    visiting.add(path);
    const source = read(path);
    let body = source.replace(importLine, (_, names, from) => {
      const target = visit(join(dirname(path), from));
      const bindings = names
        .split(',')
        .map((n) => n.trim())
        .filter(Boolean)
        .map((n) => {
          const [name, local = name] = n.split(/\s+as\s+/);
          if (!target.exports.includes(name)) throw new Error(`bundle: ${from} has no export ${name} (imported by ${path})`);
          return name === local ? name : `${name}: ${local}`;
        });
      return `const { ${bindings.join(', ')} } = ${target.name};`;
    });
    const exports = [...body.matchAll(exportDeclaration)].map((m) => m[2]);
    body = body.replace(exportDeclaration, (_, kind, name) => `${kind} ${name}`);
    const unknown = body.match(/^\s*(import|export)\b.*$/m);
    if (unknown) throw new Error(`bundle: ${path}: "${unknown[0].trim()}" is not a form this bundle joins`);
    const name = `module_${basename(path, '.js').replace(/\W/g, '_')}`;
    const module = { name, body, exports };
    visiting.delete(path);
    modules.set(path, module);
    return module;
  };
  visit(entry);
  const scripts = [...modules.values()].map(
    (m) => `const ${m.name} = (() => {\n${m.body.trim()}\nreturn { ${m.exports.join(', ')} };\n})();`,
  );
  return `'use strict';\n${scripts.join('\n')}\n`;
}
