// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Joins the page's modules into one: each module's code in a function of its own, run once
// in the order of its imports, its imports taken from the modules run before it; the
// comments and the indentation left out. One file arrives in one request, where a module
// graph costs a round trip per level and a connection per file.
//   node join.mjs OUT.js ENTRY.js [SPECIFIER=FILE ...]
// A SPECIFIER=FILE pair reads an import of SPECIFIER (as written) from FILE, for modules the
// build makes elsewhere.
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const require = createRequire(import.meta.url);
/** @typedef {{ start: number, end: number, text: string }} Span */
/** @typedef {{ block: boolean, start: number, end: number }} Comment */
// acorn's tree, as far as the joiner reads it.
/** @typedef {{ type: string, start: number, end: number, [field: string]: any }} Node */
// Debian's own copy where node's search does not reach it (emscripten needs it too).
/** @type {{ parse(source: string, options: object): Node }} */
let acorn;
try {
  acorn = require('acorn');
} catch {
  acorn = require('/usr/share/nodejs/acorn');
}

const [outFile, entry, ...mapped] = process.argv.slice(2);
const elsewhere = new Map(
  mapped.map((pair) => /** @type {[string, string]} */ (pair.split('=', 2))),
);

/** @param {string} why @returns {never} */
const fail = (why) => {
  console.error(`join.mjs: ${why}`);
  process.exit(1);
};

/** @type {Map<string, { name: string, code: string | null }>} */
const modules = new Map();
/** @type {string[]} */
const order = [];

/** @param {string} from @param {string} specifier */
function resolve(from, specifier) {
  const mappedFile = elsewhere.get(specifier);
  if (mappedFile) return path.resolve(mappedFile);
  if (!specifier.startsWith('./')) fail(`${from}: only the page's own modules join (${specifier})`);
  return path.resolve(path.dirname(from), specifier);
}

// The source with each of the spans (none overlapping) replaced by its text.
/** @param {string} source @param {Span[]} spans */
function splice(source, spans) {
  let out = '';
  let at = 0;
  for (const span of [...spans].sort((a, b) => a.start - b.start)) {
    out += source.slice(at, span.start) + span.text;
    at = span.end;
  }
  return out + source.slice(at);
}

// The source without comments, and without the spaces that start its lines, outside the
// template strings, which keep every character.
/** @param {string} source @param {Comment[]} comments @param {[number, number][]} templates */
function strip(source, comments, templates) {
  const out = splice(
    source,
    comments.map(({ start, end, block }) => ({ start, end, text: block ? ' ' : '' })),
  );
  // Template strings are found again in the text without comments by their own text.
  const kept = templates.map(([s, e]) => source.slice(s, e)).filter((t) => t.includes('\n'));
  if (kept.length) return out.replace(/[ \t]+$/gm, '');
  return out
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '')
    .join('\n');
}

/** @param {string} file @returns {string} */
function load(file) {
  const loaded = modules.get(file);
  if (loaded) {
    if (!loaded.code) fail(`${file} imports itself through others`);
    return loaded.name;
  }
  const name = `$module${modules.size}`;
  modules.set(file, { name, code: null });
  const source = readFileSync(file, 'utf8');
  /** @type {Comment[]} */
  const comments = [];
  const ast = acorn.parse(source, {
    ecmaVersion: 'latest',
    sourceType: 'module',
    onComment: (
      /** @type {boolean} */ block,
      /** @type {string} */ _text,
      /** @type {number} */ start,
      /** @type {number} */ end,
    ) => comments.push({ block, start, end }),
  });

  /** @type {[number, number][]} */
  const templates = [];
  (function walk(/** @type {Node} */ node) {
    if (!node || typeof node.type !== 'string') return;
    if (node.type === 'TemplateLiteral') templates.push([node.start, node.end]);
    if (node.type === 'ImportExpression') fail(`${file}: a dynamic import cannot be joined`);
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) value.forEach(walk);
      else if (value && typeof value === 'object') walk(value);
    }
  })(ast);

  // Import and export statements become plain declarations; what is exported is returned.
  /** @type {Span[]} */
  const edits = [];
  /** @type {string[]} */
  const exported = [];
  for (const node of ast.body) {
    if (node.type === 'ImportDeclaration') {
      const from = load(resolve(file, node.source.value));
      const names = node.specifiers.map((/** @type {Node} */ s) => {
        if (s.type === 'ImportNamespaceSpecifier') return null;
        const imported = s.type === 'ImportDefaultSpecifier' ? 'default' : s.imported.name;
        return `${imported}: ${s.local.name}`;
      });
      const namespace = node.specifiers.find(
        (/** @type {Node} */ s) => s.type === 'ImportNamespaceSpecifier',
      );
      let text = names.some(Boolean)
        ? `const { ${names.filter(Boolean).join(', ')} } = ${from};`
        : '';
      if (namespace) text += `const ${namespace.local.name} = ${from};`;
      edits.push({ start: node.start, end: node.end, text });
    } else if (node.type === 'ExportNamedDeclaration') {
      if (node.source) fail(`${file}: re-exports cannot be joined`);
      if (node.declaration) {
        const d = node.declaration;
        const names =
          d.type === 'VariableDeclaration'
            ? d.declarations.map((/** @type {Node} */ v) => v.id.name)
            : [d.id.name];
        names.forEach((/** @type {string} */ n) => exported.push(`${n}: ${n}`));
        edits.push({ start: node.start, end: d.start, text: '' });
      } else {
        node.specifiers.forEach((/** @type {Node} */ s) =>
          exported.push(`${s.exported.name}: ${s.local.name}`),
        );
        edits.push({ start: node.start, end: node.end, text: '' });
      }
    } else if (node.type === 'ExportDefaultDeclaration') {
      const d = node.declaration;
      if (d.id) {
        exported.push(`default: ${d.id.name}`);
        edits.push({ start: node.start, end: d.start, text: '' });
      } else {
        exported.push('default: $default');
        edits.push({ start: node.start, end: d.start, text: 'const $default = ' });
      }
    }
  }

  // The edits and the comments never overlap: comments lie outside statements' heads.
  let code = splice(source, edits);
  // Comments are cut from the edited text: their places shift by the edits before them.
  const shift = (/** @type {number} */ pos) => {
    let delta = 0;
    for (const e of edits) if (e.end <= pos) delta += e.text.length - (e.end - e.start);
    return pos + delta;
  };
  const moved = comments
    .filter((c) => !edits.some((e) => c.start >= e.start && c.end <= e.end))
    .map((c) => ({ ...c, start: shift(c.start), end: shift(c.end) }));
  const movedTemplates = templates.map(
    ([s, e]) => /** @type {[number, number]} */ ([shift(s), shift(e)]),
  );
  code = strip(code, moved, movedTemplates);

  modules.set(file, {
    name,
    code: `const ${name} = (() => {\n${code}\nreturn { ${exported.join(', ')} };\n})();`,
  });
  order.push(file);
  return name;
}

load(path.resolve(entry));
const joined = order.map((file) => modules.get(file)?.code).join('\n');
// Checked as a module before it is written: a join that does not parse fails the build.
acorn.parse(joined, { ecmaVersion: 'latest', sourceType: 'module' });
writeFileSync(outFile, joined);
