// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's boundary as its C++ half states it, against its JavaScript half and the declared
// Calculator (tsc checks the page's scripts against that declaration; this checks the C++):
//  - the extern "C" prototypes of web/site/pagescreen.h against the library functions of
//    web/site/messages.js: the same functions, their parameters by name in the same order, each
//    pointer read as the text it is (UTF-8 or UTF-16) and each number not read as text, a
//    value returned by both or neither;
//  - the number codes both sides share: an enum's order in C++, the names' order in
//    messages.js;
//  - the functions web/site/bindings.cpp binds against the Calculator of web/site/steerwise.d.ts: the
//    same names, each parameter and result of a matching type; each value object's fields and
//    the window names.
// Then each fault of a list is put into a copy of the sources in memory, one at a time: the
// check must find every one, or it has stopped checking what it claims.
// Usage: node boundary.mjs [source folder]; prints what differs, exits 1 if anything does.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = process.argv[2] ?? fileURLToPath(new URL('../..', import.meta.url));
const kFiles = [
  'web/site/pagescreen.h',
  'web/site/messages.js',
  'web/site/bindings.cpp',
  'web/site/steerwise.d.ts',
  'forms/desk.h',
  'forms/form.cpp',
];

// The codes: a C++ enum whose order is the number sent, and the messages.js function that
// turns the number back into a name.
const kCodes = [
  { file: 'forms/desk.h', cxxEnum: 'FocusBy', jsFunction: 'steerFocusBy' },
  { file: 'web/site/pagescreen.h', cxxEnum: 'WindowRequest', jsFunction: 'steer_post_window' },
];

// ---- Reading the sources --------------------------------------------------------------------

/** Comments and string contents blanked, so that braces and words in them do not count. */
function code(text, { keepStrings = false } = {}) {
  let out = '';
  for (let i = 0; i < text.length;) {
    const two = text.slice(i, i + 2);
    if (two === '//') {
      while (i < text.length && text[i] !== '\n') i++;
    } else if (two === '/*') {
      const end = text.indexOf('*/', i + 2);
      i = end < 0 ? text.length : end + 2;
      out += ' ';
    } else if (`'"\``.includes(text[i])) {
      const quote = text[i];
      let j = i + 1;
      while (j < text.length && text[j] !== quote) j += text[j] === '\\' ? 2 : 1;
      out += keepStrings
        ? text.slice(i, j + 1)
        : quote + ' '.repeat(Math.max(0, j - i - 1)) + quote;
      i = j + 1;
    } else {
      out += text[i++];
    }
  }
  return out;
}

/** The text between the bracket at `open` and its match. */
function inside(text, open) {
  const pairs = { '{': '}', '(': ')', '[': ']' };
  const close = pairs[text[open]];
  let depth = 0;
  for (let i = open; i < text.length; i++) {
    if (text[i] === text[open]) depth++;
    else if (text[i] === close && --depth === 0) return text.slice(open + 1, i);
  }
  throw new Error(`no match for ${text[open]} at ${open}`);
}

/** Splits at the commas outside brackets. */
function splitTop(text) {
  const parts = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    if ('({[<'.includes(text[i])) depth++;
    else if (')}]'.includes(text[i]) || (text[i] === '>' && text[i - 1] !== '=')) depth--;
    else if (text[i] === ',' && depth === 0) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts.map((p) => p.trim()).filter(Boolean);
}

const squash = (s) => s.replace(/\s+/g, ' ').trim();

/** A C++ parameter list: type and name of each. */
function cxxParams(list) {
  return splitTop(list).map((p) => {
    const m = /^(.*?)\s*\b(\w+)$/.exec(squash(p));
    if (!m) throw new Error(`a parameter with no name: ${p}`);
    return { type: m[1].replace(/\s*([*&])/g, '$1'), name: m[2] };
  });
}

/** The enumerators of a C++ enum, in order. */
function cxxEnum(text, name) {
  const m = new RegExp(`enum\\s+class\\s+${name}\\b[^{;]*\\{`).exec(code(text));
  if (!m) return null;
  return splitTop(inside(code(text), m.index + m[0].length - 1)).map((e) => e.split('=')[0].trim());
}

/** The extern "C" prototypes: name, result and parameters. */
function externPrototypes(text) {
  const c = code(text, { keepStrings: true });
  const at = c.indexOf('extern "C" {');
  if (at < 0) return [];
  const block = inside(c, at + 'extern "C" '.length);
  return block
    .split(';')
    .map(squash)
    .filter(Boolean)
    .map((decl) => {
      const m = /^(.*?)\s*\b(\w+)\s*\((.*)\)$/.exec(decl);
      if (!m) throw new Error(`not a prototype: ${decl}`);
      return { result: m[1], name: m[2], params: cxxParams(m[3]) };
    });
}

/** JavaScript functions of a file: `name: function (a, b) {...}` and `function name(a) {...}`. */
function jsFunctions(text) {
  const c = code(text, { keepStrings: true });
  const found = new Map();
  const re = /(?:^|\n)\s*(?:function\s+(\w+)|(\$?\w+):\s*function)\s*\(([^)]*)\)\s*\{/g;
  for (let m; (m = re.exec(c));) {
    const body = inside(c, m.index + m[0].length - 1);
    found.set(m[1] ?? m[2], { params: splitTop(m[3]), body });
  }
  return found;
}

/** How a JavaScript function reads each of its parameters: as UTF-8, UTF-16, a handle, or a number. */
function readings(fn, helpers) {
  return fn.params.map((p) => {
    const arg = `\\(\\s*${p}\\s*\\)`;
    const how = new Set();
    if (new RegExp(`UTF8ToString${arg}`).test(fn.body)) how.add('utf8');
    if (new RegExp(`UTF16ToString${arg}`).test(fn.body)) how.add('utf16');
    if (new RegExp(`Emval\\.toValue${arg}`).test(fn.body)) how.add('handle');
    for (const [name, helper] of helpers) {
      if (new RegExp(`\\b${name}${arg}`).test(fn.body))
        for (const h of readings(helper, new Map())[0]) how.add(h);
    }
    if (!new RegExp(`\\b${p}\\b`).test(fn.body)) how.add('unread');
    if (how.size === 0) how.add('number');
    return how;
  });
}

const kCxxReading = {
  'const char*': 'utf8',
  'const char16_t*': 'utf16',
  'emscripten::EM_VAL': 'handle',
  int: 'number',
  double: 'number',
};

/** The first array of string literals in a function's body. */
function namesIn(body) {
  const m = /\[\s*('[^']*'(?:\s*,\s*'[^']*')*)\s*,?\s*\]/.exec(body);
  return m ? [...m[1].matchAll(/'([^']*)'/g)].map((n) => n[1]) : null;
}

/** The members of a TypeScript interface: methods with their parameters' and result's types. */
function tsInterface(text, name) {
  const c = code(text, { keepStrings: true });
  const m = new RegExp(`export interface ${name}\\s*\\{`).exec(c);
  if (!m) return null;
  const body = inside(c, m.index + m[0].length - 1);
  const members = new Map();
  const re = /(?:^|[;{]|\n)\s*(\w+)(\??)\s*([(:])/g;
  for (let mm; (mm = re.exec(body));) {
    if (mm[3] === ':') {
      const end = body.indexOf(';', re.lastIndex);
      members.set(mm[1], { type: squash(body.slice(re.lastIndex, end)) });
      re.lastIndex = end;
      continue;
    }
    const open = re.lastIndex - 1;
    const list = inside(body, open);
    const after = open + list.length + 2;
    const end = body.indexOf(';', after);
    const result = squash(body.slice(after, end)).replace(/^:\s*/, '');
    const params = splitTop(list).map((p) => {
      const [pname, ...type] = p.split(':');
      return { name: pname.replace('?', '').trim(), type: squash(type.join(':')) };
    });
    members.set(mm[1], { params, result });
    re.lastIndex = end;
  }
  return members;
}

/** A TypeScript type as C++ would pass it. */
function tsKind(type, aliases) {
  const t = aliases.get(type) ?? type;
  if (t.includes('=>')) return 'function';
  if (/^('[^']*'\s*\|?\s*)+$/.test(t)) return 'string';
  return t;
}

/** A C++ parameter or result type as the page sees it through embind. */
function cxxKind(type, valueObjects) {
  const t = type.replace(/\bconst\s*/g, '').replace(/[&\s]/g, '');
  const kinds = {
    'std::string': 'string',
    'std::u16string': 'string',
    int: 'number',
    double: 'number',
    bool: 'boolean',
    void: 'void',
    val: 'function',
  };
  if (valueObjects.has(t)) return t;
  return kinds[t] ?? `C++ ${type}`;
}

// ---- The check -------------------------------------------------------------------------------

/** Every way the C++ half differs from the rest; empty when they agree. */
export function differences(src) {
  const out = [];
  const say = (s) => out.push(s);

  // The messages out.
  const prototypes = externPrototypes(src['web/site/pagescreen.h']);
  const js = jsFunctions(src['web/site/messages.js']);
  const library = new Map([...js].filter(([n]) => /^steer_\w+$/.test(n) && !n.includes('__')));
  const helpers = new Map([...js].filter(([n]) => /^steer[A-Z]/.test(n)));
  if (prototypes.length === 0) say('pagescreen.h: no extern "C" prototypes found');
  for (const p of prototypes) {
    const fn = library.get(p.name);
    if (!fn) {
      say(`pagescreen.h declares ${p.name}, which messages.js does not define`);
      continue;
    }
    const names = p.params.map((q) => q.name);
    if (names.join(',') !== fn.params.join(',')) {
      say(
        `${p.name}: pagescreen.h takes (${names.join(', ')}), messages.js (${fn.params.join(', ')})`,
      );
      continue;
    }
    readings(fn, helpers).forEach((how, i) => {
      const want = kCxxReading[p.params[i].type] ?? `a C++ ${p.params[i].type}`;
      if (how.size !== 1 || !how.has(want)) {
        say(
          `${p.name}: ${names[i]} is a ${p.params[i].type} in pagescreen.h, read as ${[...how].join(' and ')} in messages.js`,
        );
      }
    });
    const returns = /\breturn\s+[^;\s]/.test(fn.body);
    if (returns !== (p.result !== 'void')) {
      say(
        `${p.name}: pagescreen.h returns ${p.result}, messages.js ${returns ? 'returns a value' : 'returns nothing'}`,
      );
    }
  }
  for (const name of library.keys()) {
    if (!prototypes.some((p) => p.name === name))
      say(`messages.js defines ${name}, which pagescreen.h does not declare`);
  }

  // The codes.
  for (const { file, cxxEnum: e, jsFunction } of kCodes) {
    const cxx = cxxEnum(src[file], e);
    const names = js.has(jsFunction) ? namesIn(js.get(jsFunction).body) : null;
    if (!cxx) say(`${file}: no enum class ${e}`);
    else if (!names) say(`messages.js: no names in ${jsFunction}`);
    else if (
      cxx.map((n) => n.toLowerCase()).join(',') !== names.map((n) => n.toLowerCase()).join(',')
    ) {
      say(
        `the codes of ${e}: ${cxx.join(', ')} in ${file}, ${names.join(', ')} in messages.js's ${jsFunction}`,
      );
    }
  }

  // The calls in.
  const bindings = code(src['web/site/bindings.cpp'], { keepStrings: true });
  const dts = src['web/site/steerwise.d.ts'];
  const calculator = tsInterface(dts, 'Calculator') ?? new Map();
  const aliases = new Map(
    [...code(dts, { keepStrings: true }).matchAll(/export type (\w+)\s*=\s*([^;]+);/g)].map((m) => [
      m[1],
      squash(m[2]),
    ]),
  );
  // Each value_object<T>("T") with its fields, the interface T of the declaration.
  const valueObjects = new Map(
    [...bindings.matchAll(/value_object<(\w+)>\("\w+"\)((?:\s*\.field\("\w+",[^)]*\))*)/g)].map(
      (m) => [m[1], [...m[2].matchAll(/\.field\("(\w+)"/g)].map((f) => f[1]).sort()],
    ),
  );
  const bound = [...bindings.matchAll(/\bfunction\("(\w+)",\s*&(\w+)\)/g)].map((m) => ({
    name: m[1],
    fn: m[2],
  }));
  if (bound.length === 0) say('bindings.cpp: no function(...) bindings found');
  for (const { name, fn } of bound) {
    const declared = calculator.get(name);
    if (!declared?.params) {
      say(`bindings.cpp binds ${name}, which the Calculator of steerwise.d.ts does not declare`);
      continue;
    }
    const def = new RegExp(`\\n([\\w:<>&* ]+?)\\s+${fn}\\(([^)]*)\\)\\s*\\{`).exec(bindings);
    if (!def) {
      say(`bindings.cpp: no definition of ${fn}`);
      continue;
    }
    const params = cxxParams(def[2]);
    const cxx = params.map((q) => cxxKind(q.type, valueObjects));
    const ts = declared.params.map((q) => tsKind(q.type, aliases));
    if (cxx.join(', ') !== ts.join(', '))
      say(`${name}: bindings.cpp takes (${cxx.join(', ')}), steerwise.d.ts (${ts.join(', ')})`);
    const result = cxxKind(def[1], valueObjects);
    const declaredResult = tsKind(declared.result, aliases);
    if (result !== declaredResult)
      say(`${name}: bindings.cpp returns ${result}, steerwise.d.ts ${declaredResult}`);
  }
  for (const [name, member] of calculator) {
    if (member.params && !bound.some((b) => b.name === name))
      say(`steerwise.d.ts declares ${name}, which bindings.cpp does not bind`);
  }

  // The symbols' fields and the windows' names.
  if (!valueObjects.has('NumberSymbols')) say('bindings.cpp: no value_object<NumberSymbols>');
  for (const [name, fields] of valueObjects) {
    const declaredFields = [...(tsInterface(dts, name) ?? new Map()).keys()].sort();
    if (fields.join(',') !== declaredFields.join(',')) {
      say(
        `${name}: bindings.cpp has ${fields.join(', ')}, steerwise.d.ts ${declaredFields.join(', ')}`,
      );
    }
  }
  const named = code(src['forms/form.cpp'], { keepStrings: true }).match(
    /windowName\(Window window\)\s*\{([^}]*)\}/,
  );
  const cxxWindows = named ? [...named[1].matchAll(/"(\w+)"/g)].map((m) => m[1]).sort() : [];
  const tsWindows = [...(aliases.get('WindowName') ?? '').matchAll(/'(\w+)'/g)]
    .map((m) => m[1])
    .sort();
  if (cxxWindows.length === 0 || cxxWindows.join(',') !== tsWindows.join(',')) {
    say(
      `the windows' names: ${cxxWindows.join(', ')} in forms/form.cpp, ${tsWindows.join(', ')} in steerwise.d.ts`,
    );
  }
  return out;
}

// ---- Faults the check must find ----------------------------------------------------------------

const kFaults = [
  ['web/site/pagescreen.h', 'const char16_t* text, int locked', 'const char16_t* text'],
  [
    'web/site/pagescreen.h',
    'steer_post_textbox(const char* control, const char16_t* text',
    'steer_post_textbox(const char* control, const char* text',
  ],
  ['web/site/pagescreen.h', 'int steer_post_focus(', 'void steer_post_focus('],
  ['web/site/pagescreen.h', 'void steer_post_description(const char16_t* text);', ''],
  ['web/site/pagescreen.h', 'Show, Hide', 'Hide, Show'],
  ['forms/desk.h', 'Tab, Backtab, Code', 'Backtab, Tab, Code'],
  ['forms/form.cpp', '"fmGeo" : "fmTire"', '"fmGeo" : "fmTyre"'],
  [
    'web/site/messages.js',
    'steer_post_line: function (control, x1, y1, x2, y2)',
    'steer_post_line: function (control, x1, y2, x2, y1)',
  ],
  [
    'web/site/messages.js',
    "kind: 'option',\n      control: UTF8ToString(control),",
    "kind: 'option',\n      control: UTF16ToString(control),",
  ],
  ['web/site/bindings.cpp', '    function("stepFocus", &stepFocus);\n', ''],
  [
    'web/site/bindings.cpp',
    'void arrow(const std::string& name, int direction)',
    'void arrow(const std::string& name, bool direction)',
  ],
  ['web/site/bindings.cpp', 'int keyPress(', 'void keyPress('],
  ['web/site/bindings.cpp', '.field("plus", &NumberSymbols::plus)', ''],
  ['web/site/bindings.cpp', '.field("height", &Rect::height)', ''],
  [
    'web/site/steerwise.d.ts',
    'tabPressed(window: WindowName, backwards: boolean): boolean;',
    'tabPressed(window: WindowName): boolean;',
  ],
  [
    'web/site/steerwise.d.ts',
    "export type WindowName = 'fmGeo' | 'fmTire';",
    "export type WindowName = 'fmGeo' | 'fmTyre';",
  ],
];

const sources = Object.fromEntries(kFiles.map((f) => [f, readFileSync(join(root, f), 'utf8')]));
let failed = false;
for (const d of differences(sources)) {
  console.log(`differs: ${d}`);
  failed = true;
}
for (const [file, from, to] of kFaults) {
  const what = `${file}: "${from.trim()}" -> "${to.trim()}"`;
  if (!sources[file].includes(from)) {
    console.log(`a fault no longer applies (the source changed; update kFaults): ${what}`);
    failed = true;
  } else if (differences({ ...sources, [file]: sources[file].replace(from, to) }).length === 0) {
    console.log(`a fault the check missed: ${what}`);
    failed = true;
  }
}
if (failed) process.exit(1);
console.log(
  `the boundary agrees: ${kFiles.join(', ')}; ${kFaults.length} seeded faults each found`,
);
