// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the page from the windows' C++, the one writer of its HTML:
//  - each window's controls as elements, from the window's table (pagewords.cpp, compiled for
//    node as a program that prints them as JSON), where the page marks them;
//  - their places as a style sheet of their own: each control's place in twips as custom
//    properties, and its cell of the narrow layout's grid; one custom property, --twip,
//    carries the scale, so the page draws every control where the layout puts it;
//  - the part of the diagram the side view needs, in twips, where the rows stand by it;
//  - the type sizes and the diagram's outlines from the tables, and the windows' titles;
//  - each control's accessible name and tooltip as its attributes, its description as text
//    it is described by, and the tyre-size window's description in its place;
//  - the start: the messages the page receives from the main window's load event
//    (startmessages.cpp, run under node) played into the page's own faces over stand-in
//    elements, and what they show written in, so that the window shows the start values from
//    the first paint; the messages too, as a module the page plays them from again.
// No element gets a style attribute: the page's policy allows no inline style, and what the
// faces set as style goes into the style sheet.
// The windows' tables go out as JSON too, for the tests to take their lists of controls from.
//   node bake.mjs PAGEWORDS.js STARTMESSAGES.js MODULES/page.js PAGE.html OUT.html OUT-LAYOUT.css
//        OUT-WINDOWS.json OUT-START.js ARRANGEMENTS
// ARRANGEMENTS: the folder of the rows' style sheets, each written in under its media query.
// MODULES/page.js: the page's module, where node loads it and the modules it imports as ES
// modules.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { StandIn } from './standin.mjs';

/** @typedef {import('./tables').Tables} Tables */
/** @typedef {import('./tables').ControlRow} ControlRow */
/** @typedef {import('./tables').WindowTable} WindowTable */
/** @typedef {import('../site/steerwise').Message} Message */

const [
  wordsProgram,
  startProgram,
  pageModule,
  pageFile,
  outFile,
  layoutFile,
  tablesFile,
  startFile,
  arrangementsDir,
] = process.argv.slice(2);
/** @type {Tables} */
const words = JSON.parse(execFileSync(process.execPath, [wordsProgram], { encoding: 'utf8' }));
const start = execFileSync(process.execPath, [startProgram], { encoding: 'utf8' })
  .trim()
  .split('\n')
  .map((line) => /** @type {Message} */ (JSON.parse(line)));
let html = readFileSync(pageFile, 'utf8');

/** @param {string} s */
const escape = (s) =>
  s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
/** @param {string} why @returns {never} */
const fail = (why) => {
  console.error(`bake.mjs: ${why}`);
  process.exit(1);
};
/** @param {string} marker @param {string} text */
const put = (marker, text) => {
  if (!html.includes(marker)) fail(`no ${marker} in the page`);
  html = html.replace(marker, text);
};

// ---- The controls' elements ----------------------------------------------------------------

// A label's words that the accessible name of its control says already: kept from screen
// readers, which would say them again as a clickable thing of their own (the label still
// takes the pointer's press as before).
/** @param {string} control */
const nameOf = (control) => words.controls.find((w) => w.control === control)?.name ?? '';
/** @param {string} control @param {string} text */
const named = (control, text) =>
  Boolean(text.trim()) && nameOf(control).toLowerCase().includes(text.trim().toLowerCase());

/** @param {ControlRow} c @param {boolean} last */
const textBox = (c, last) => {
  // The tyre size's last box finishes the size; every other box moves on.
  const hint = last ? 'done' : 'next';
  const kind = c.type === 'size' ? 'size' : 'box';
  return `<input id="${c.name}" class="${kind}" type="text" autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false" enterkeyhint="${hint}">`;
};

/** @param {WindowTable} window @param {ControlRow} c @param {string} lastBox */
const elementOf = (window, c, lastBox) => {
  const caption = escape(c.caption);
  switch (c.kind) {
    case 'TextBox':
      return textBox(c, window.name === 'fmTire' && c.name === lastBox);
    case 'Label':
      if (c.labelFor) {
        const classes = ['unit', ...(c.align === 'right' ? ['right'] : [])].join(' ');
        return `<label id="${c.name}" class="${classes}" for="${c.labelFor}">${caption}</label>`;
      }
      return `<span id="${c.name}" class="separator">${caption}</span>`;
    case 'ScrollBar':
      return (
        `<div id="${c.name}" class="bar" role="slider" aria-orientation="horizontal" aria-controls="${(c.controls ?? []).join(' ')}" ` +
        `aria-valuemin="${c.min}" aria-valuemax="${c.max}" aria-valuenow="${c.value}" tabindex="0">` +
        '<div class="arrow down" aria-hidden="true"></div><div class="track"><div class="thumb"></div></div>' +
        '<div class="arrow up" aria-hidden="true"></div></div>'
      );
    case 'OptionButton': {
      const classes = ['option', ...(c.colour ? [c.colour] : [])].join(' ');
      return (
        `<label class="${classes}" id="${c.name}-label"><input id="${c.name}" type="radio" name="SolveFor">` +
        `<span class="caption"${named(c.name, c.caption) ? ' aria-hidden="true"' : ''}>${caption}</span></label>`
      );
    }
    case 'CommandButton':
      return `<button id="${c.name}" class="command" type="button">${caption}</button>`;
    default:
      return fail(`${c.name}: no element for a ${c.kind}`);
  }
};

// What stands at a control's place: an option button's label holds its button and caption.
/** @param {ControlRow} c */
const placedId = (c) => (c.kind === 'OptionButton' ? `${c.name}-label` : c.name);

const sheet = [
  "/* Written by the build from the windows' tables: where each control stands. */",
  `:root { --twip: calc(1px / ${words.twipsPerPixel}); }`,
];

// The arrangements of rows, each under the viewports it takes: narrower or lower than the main
// window needs at the page's scale (pagewords.cpp works it out from the window's table), or
// under a finger. Just under a breakpoint is a fraction of a px below it, as zoom makes sizes.
{
  const { width, height } = words.breakpoints;
  /** @param {number} px */
  const under = (px) => `${(px - 0.02).toFixed(2)}px`;
  const narrow = `(max-width: ${under(width)})`;
  const low = `(max-height: ${under(height)})`;
  /** @type {[string, string][]} */
  const arrangements = [
    ['rows', `${narrow}, ${low}, (pointer: coarse)`],
    [
      'upright',
      `${narrow} and (orientation: portrait),\n  (pointer: coarse) and (orientation: portrait)`,
    ],
    ['short', `(min-width: ${width}px) and ${low}`],
    ['finger', `${narrow}, (pointer: coarse)`],
  ];
  for (const [name, media] of arrangements) {
    const rules = readFileSync(`${arrangementsDir}/${name}.css`, 'utf8').trimEnd();
    sheet.push(`@media ${media} {\n${rules.replace(/^(?=.)/gm, '  ')}\n}`);
  }
}

// A narrow grid's columns: those that hold a box share the width, the others (units,
// separators) take what their words need.
/** @param {WindowTable} window */
const narrowTemplate = (window) => {
  const columns = [];
  for (let column = 1; column <= window.narrowColumns; ++column) {
    const box = window.controls.some(
      (c) => c.kind === 'TextBox' && c.narrow[1] === column && c.narrow[2] === 1,
    );
    columns.push(box ? 'minmax(0, 1fr)' : 'auto');
  }
  return columns.join(' ');
};

for (const window of words.windows) {
  const boxes = window.controls.filter((c) => c.kind === 'TextBox');
  const lastBox = boxes.length ? boxes[boxes.length - 1].name : '';
  const elements = window.controls.map((c) => elementOf(window, c, lastBox));
  put(`<!-- ${window.name} controls -->`, elements.join('\n'));

  const [, , width, height] = window.client;
  sheet.push(
    `#${window.name}-client { --w: ${width}; --h: ${height}; --narrow-columns: ${narrowTemplate(window)}; }`,
  );
  const ids = window.controls.map((c) => `#${placedId(c)}`);
  // Whole pixels, as the desktop rounds its places: a bar's parts then share its width out
  // in whole pixels, as the thumb's place is worked out.
  sheet.push(
    `${ids.join(', ')} {\n  left: round(calc(var(--x) * var(--twip)), 1px);\n  top: round(calc(var(--y) * var(--twip)), 1px);\n` +
      '  width: round(calc(var(--w) * var(--twip)), 1px);\n  height: round(calc(var(--h) * var(--twip)), 1px);\n}',
  );
  for (const c of window.controls) {
    const [x, y, w, h] = c.rect;
    const [row, column, span] = c.narrow;
    sheet.push(
      `#${placedId(c)} { --x: ${x}; --y: ${y}; --w: ${w}; --h: ${h}; grid-area: ${row} / ${column} / span 1 / span ${span}; }`,
    );
  }
  if (window.name === 'fmGeo') {
    // The rows of controls under the side view, or beside it; the side view takes the rows'
    // first row, across the window.
    const rows = Math.max(...window.controls.map((c) => c.narrow[0]));
    sheet.push(`#${window.name}-client { --rows: ${rows}; }`);
    // Where the rows stand under it or beside it, the side view shows only the part of the
    // diagram that draws the front end, at the diagram's own proportions.
    const [sx, sy, sw, sh] = words.sideView;
    sheet.push(
      `:root { --diagram-w: ${width}; --diagram-h: ${height}; --side-x: ${sx}; --side-y: ${sy}; --side-w: ${sw}; --side-h: ${sh}; }`,
    );
    sheet.push(`#diagram { grid-area: 1 / 1 / span 1 / span ${window.narrowColumns}; }`);
  }
}
if (tablesFile) {
  writeFileSync(
    tablesFile,
    `${JSON.stringify({ twipsPerPixel: words.twipsPerPixel, windows: words.windows }, null, 1)}\n`,
  );
}

// The type sizes, the smallest a tyre-size box shrinks to, and the diagram's outlines, from
// the tables.
{
  const t = words.types;
  const rules = [];
  rules.push(
    `:root { --type-default: ${t.default}; --type-option: ${t.option}; --type-size: ${t.size}; ` +
      `--type-size-button: ${t['size-button']}; --type-smallest: ${words.smallestType}px; }`,
  );
  for (const d of words.diagram) {
    const colour = `var(--${d.colour || 'text'})`;
    rules.push(
      `#${d.name} { stroke: ${colour}; stroke-width: ${d.width}px;${d.dashed ? ' stroke-dasharray: 4 2;' : ''}` +
        `${d.filled ? ` fill: ${colour};` : ''} }`,
    );
  }
  sheet.push(...rules);
}

// The windows' titles, from their tables.
for (const w of words.windows) {
  const title = new RegExp(`(id="${w.name}-title">)[^<]*`);
  if (!title.test(html)) fail(`no title for ${w.name}`);
  html = html.replace(title, (_, start) => `${start}${escape(w.title)}`);
}

// ---- The words ---------------------------------------------------------------------------

// Sets (a string), sets bare (true) or removes (false) attributes of the element with the id.
/** @param {string} id @param {Record<string, string | boolean>} attributes */
function setAttributes(id, attributes) {
  const tag = new RegExp(`<([a-zA-Z]+)\\b([^>]*?\\bid="${id}"[^>]*?)(\\s*/?)>`);
  const found = tag.exec(html);
  if (!found) return fail(`no element with the id ${id}`);
  let inside = found[2];
  for (const [name, value] of Object.entries(attributes)) {
    inside = inside.replace(new RegExp(`\\s${name}(="[^"]*")?(?=[\\s/>]|$)`), '');
    if (value === true) inside += ` ${name}`;
    else if (value !== false) inside += ` ${name}="${escape(String(value))}"`;
  }
  html = `${html.slice(0, found.index)}<${found[1]}${inside}${found[3]}>${html.slice(found.index + found[0].length)}`;
}

// The text of the element with the id, which holds text only.
/** @param {string} id @param {string} text */
function setText(id, text) {
  const element = new RegExp(`(<([a-zA-Z]+)\\b[^>]*\\bid="${id}"[^>]*>)[^<]*(</\\2>)`);
  if (!element.test(html)) fail(`no element with the id ${id} to hold text`);
  html = html.replace(element, (_, open, _tag, close) => `${open}${escape(text)}${close}`);
}

const descriptions = [];
for (const w of words.controls) {
  /** @type {Record<string, string>} */
  const attributes = {};
  // A unit label names its box by being its label: the box's own name says the rest, and
  // where it says the unit, the label is left out for screen readers.
  if (!w.labelFor && w.name) attributes['aria-label'] = w.name;
  const unsaid = w.labelFor && named(w.labelFor, w.name);
  if (unsaid) attributes['aria-hidden'] = 'true';
  if (w.tooltip) attributes.title = w.tooltip;
  if (w.description && !unsaid) {
    attributes['aria-describedby'] = `${w.control}-description`;
    descriptions.push(`<span id="${w.control}-description">${escape(w.description)}</span>`);
  }
  setAttributes(w.control, attributes);
}

put(
  '<div id="descriptions" hidden></div>',
  `<div id="descriptions" hidden>\n${descriptions.join('\n')}\n</div>`,
);
setText('fmTire-description', words.tireDescription);

// ---- The start -----------------------------------------------------------------------------

/** @type {typeof import('../site/page.js')} */
const { Page } = await import(pathToFileURL(pageModule).href);
/** @type {typeof import('../site/thumb.js')} */
const { thumbLengths } = await import(new URL('thumb.js', pathToFileURL(pageModule)).href);

// The page as far as the messages reach it: its faces over stand-in elements, found by id.
/** @type {Map<string, StandIn>} */
const elements = new Map();
const diagram = {
  dataset: {
    twipsPerUnit: words.twipsPerUnit.join(' '),
    twipsPerPixel: String(words.twipsPerPixel),
  },
};
/** @param {string} id @returns {StandIn} */
const standIn = (id) => {
  let element = elements.get(id);
  if (!element) {
    const tag = new RegExp(`<[a-zA-Z]+\\b[^>]*\\bid="${id}"[^>]*>`).exec(html);
    if (!tag) return fail(`no element with the id ${id}`);
    element = new StandIn(tag[0]);
    if (element.matches('line') || element.matches('ellipse')) element.ownerSVGElement = diagram;
    elements.set(id, element);
  }
  return element;
};
// The scroll bars' thumbs over CSS lengths: the track's length as the face will measure it (its
// width, to the pixel) and the bar's height (the track's and its two borders), which only the
// browser knows; the thumb's length and place, lengths the style sheet works out.
const cssLengths = thumbLengths(
  {
    px: (n) => `${n}px`,
    min: (a, b) => `min(${a}, ${b})`,
    max: (a, b) => `max(${a}, ${b})`,
    sub: (a, b) => `calc(${a} - ${b})`,
    part: (length, num, den) => `round(down, ${length} * ${num} / ${den}, 1px)`,
    half: (length, num, den) => `round(nearest, ${length} * ${num} / ${den}, 1px)`,
    css: (length) => length,
  },
  { length: 'round(100cqw, 1px)', height: '(100cqh + 2px)' },
);
const shown = new Set(['textbox', 'scrollbar', 'option', 'button', 'line', 'circle']);
/** @type {Set<string>} */
const controls = new Set();
for (const message of start) {
  if (shown.has(message.kind) && 'control' in message) controls.add(message.control);
  else if (message.kind !== 'description') fail(`a start that asks the page for ${message.kind}`);
}
// Showing the start asks the calculator nothing.
const noCalculator = /** @type {import('../site/steerwise').Calculator} */ (
  new Proxy(
    {},
    { get: (_, call) => () => fail(`the start's messages call the calculator's ${String(call)}`) },
  )
);
// The stand-ins have as much of the DOM as the faces use to show a state, and no more.
const standInDocument = /** @type {Document} */ (
  /** @type {unknown} */ ({ getElementById: standIn, addEventListener() {} })
);
const page = new Page(standInDocument, noCalculator, {
  controls: /** @type {Element[]} */ (/** @type {unknown} */ ([...controls].map(standIn))),
  lengths: cssLengths,
});
page.play(start);

const styles = [];
for (const element of elements.values()) {
  setAttributes(element.id, element.changedAttributes());
  if (element.text !== null) setText(element.id, element.text);
  for (const part of [element, ...Object.values(element.children)]) {
    const rules = Object.entries(part.style).map(([name, value]) => `  ${name}: ${value};`);
    // Until the page's script places the thumb by the track it measures.
    if (rules.length)
      styles.push(`html:not([data-ready]) ${part.selector()} {\n${rules.join('\n')}\n}`);
  }
}
sheet.push(
  "/* The start: what the faces show, as style; the bars' tracks measure their thumbs. */",
);
sheet.push('html:not([data-ready]) .bar .track { container-type: size; }', ...styles);

if (/\sstyle=/.test(html)) fail("an element with a style attribute: the page's policy refuses it");
writeFileSync(outFile, html);
writeFileSync(layoutFile, `${sheet.join('\n')}\n`);
// For the page, each control's last message is enough: the faces show what they were sent last.
const last = new Map(start.map((m) => ['control' in m ? m.control : m.kind, m]));
writeFileSync(startFile, `export default ${JSON.stringify([...last.values()])};\n`);
