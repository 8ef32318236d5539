// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the windows into the page from their C++ (pagewords.cpp, compiled for node as a
// program that prints them as JSON):
//  - each window's controls as elements, from the window's table, where the page marks them;
//  - their places as a style sheet of their own: each control's place in twips as custom
//    properties, and its cell of the narrow layout's grid; one custom property, --twip,
//    carries the scale, so the page draws every control where the layout puts it;
//  - the part of the diagram the side view needs, in twips, where the rows stand by it;
//  - the type sizes and the diagram's outlines from the tables, and the windows' titles;
//  - each control's accessible name and tooltip as its attributes, its description as text
//    it is described by, and the tyre-size window's description in its place.
// No element gets a style attribute: the page's policy allows no inline style.
// The windows' tables go out as JSON too, for the tests to take their lists of controls from.
//   node bake.mjs PAGEWORDS.js PAGE.html OUT.html OUT-LAYOUT.css OUT-WINDOWS.json
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [wordsProgram, pageFile, outFile, layoutFile, tablesFile] = process.argv.slice(2);
const words = JSON.parse(execFileSync(process.execPath, [wordsProgram], { encoding: 'utf8' }));
let html = readFileSync(pageFile, 'utf8');

const escape = (s) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const fail = (why) => {
  console.error(`bake.mjs: ${why}`);
  process.exit(1);
};
const put = (marker, text) => {
  if (!html.includes(marker)) fail(`no ${marker} in the page`);
  html = html.replace(marker, text);
};

// ---- The controls' elements ----------------------------------------------------------------

// A label's words that the accessible name of its control says already: kept from screen
// readers, which would say them again as a clickable thing of their own (the label still
// takes the pointer's press as before).
const nameOf = (control) => words.controls.find((w) => w.control === control)?.name ?? '';
const named = (control, text) => Boolean(text.trim()) && nameOf(control).toLowerCase().includes(text.trim().toLowerCase());

const textBox = (c, last) => {
  // The tyre size's last box finishes the size; every other box moves on.
  const hint = last ? 'done' : 'next';
  const kind = c.type === 'size' ? 'size' : 'box';
  return `<input id="${c.name}" class="${kind}" type="text" autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false" enterkeyhint="${hint}">`;
};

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
      return `<div id="${c.name}" class="bar" role="slider" aria-orientation="horizontal" aria-controls="${c.controls.join(' ')}" `
        + `aria-valuemin="${c.min}" aria-valuemax="${c.max}" aria-valuenow="${c.value}" tabindex="0">`
        + '<div class="arrow down" aria-hidden="true"></div><div class="track"><div class="thumb"></div></div>'
        + '<div class="arrow up" aria-hidden="true"></div></div>';
    case 'OptionButton': {
      const classes = ['option', ...(c.colour ? [c.colour] : [])].join(' ');
      return `<label class="${classes}" id="${c.name}-label"><input id="${c.name}" type="radio" name="SolveFor">`
        + `<span class="caption"${named(c.name, c.caption) ? ' aria-hidden="true"' : ''}>${caption}</span></label>`;
    }
    case 'CommandButton':
      return `<button id="${c.name}" class="command" type="button">${caption}</button>`;
    default:
      return fail(`${c.name}: no element for a ${c.kind}`);
  }
};

// What stands at a control's place: an option button's label holds its button and caption.
const placedId = (c) => (c.kind === 'OptionButton' ? `${c.name}-label` : c.name);

const sheet = [
  '/* Written by the build from the windows\' tables: where each control stands. */',
  `:root { --twip: calc(1px / ${words.twipsPerPixel}); }`,
];

for (const window of words.windows) {
  const boxes = window.controls.filter((c) => c.kind === 'TextBox');
  const lastBox = boxes.length ? boxes[boxes.length - 1].name : '';
  const elements = window.controls.map((c) => elementOf(window, c, lastBox));
  put(`<!-- ${window.name} controls -->`, elements.join('\n'));

  const [, , width, height] = window.client;
  sheet.push(`#${window.name}-client { --w: ${width}; --h: ${height}; }`);
  const ids = window.controls.map((c) => `#${placedId(c)}`);
  // Whole pixels, as the desktop rounds its places: a bar's parts then share its width out
  // in whole pixels, as the thumb's place is worked out.
  sheet.push(`${ids.join(', ')} {\n  left: round(calc(var(--x) * var(--twip)), 1px);\n  top: round(calc(var(--y) * var(--twip)), 1px);\n`
    + '  width: round(calc(var(--w) * var(--twip)), 1px);\n  height: round(calc(var(--h) * var(--twip)), 1px);\n}');
  for (const c of window.controls) {
    const [x, y, w, h] = c.rect;
    const [row, column, span] = c.narrow;
    sheet.push(`#${placedId(c)} { --x: ${x}; --y: ${y}; --w: ${w}; --h: ${h}; grid-area: ${row} / ${column} / span 1 / span ${span}; }`);
  }
  if (window.name === 'fmGeo') {
    // The rows of controls under the side view, or beside it; the side view takes the rows'
    // first row, across the window.
    const rows = Math.max(...window.controls.map((c) => c.narrow[0]));
    sheet.push(`#${window.name}-client { --rows: ${rows}; }`);
    // Where the rows stand under it or beside it, the side view shows only the part of the
    // diagram that draws the front end, at the diagram's own proportions.
    const [sx, sy, sw, sh] = words.sideView;
    sheet.push(`:root { --diagram-w: ${width}; --diagram-h: ${height}; --side-x: ${sx}; --side-y: ${sy}; --side-w: ${sw}; --side-h: ${sh}; }`);
    sheet.push(`#diagram { grid-area: 1 / 1 / span 1 / span ${window.narrowColumns}; }`);
  }
}
writeFileSync(layoutFile, `${sheet.join('\n')}\n`);
if (tablesFile) {
  writeFileSync(tablesFile, `${JSON.stringify({ twipsPerPixel: words.twipsPerPixel, windows: words.windows }, null, 1)}\n`);
}

// The type sizes, the smallest a tyre-size box shrinks to, and the diagram's outlines, from
// the tables.
{
  const t = words.types;
  const rules = [];
  rules.push(`:root { --type-default: ${t.default}; --type-option: ${t.option}; --type-size: ${t.size}; `
    + `--type-size-button: ${t['size-button']}; --type-smallest: ${words.smallestType}px; }`);
  for (const d of words.diagram) {
    const colour = d.colour ? `var(--${d.colour})` : '#000';
    rules.push(`#${d.name} { stroke: ${colour}; stroke-width: ${d.width}px;${d.dashed ? ' stroke-dasharray: 4 2;' : ''}`
      + `${d.filled ? ` fill: ${colour};` : ''} }`);
  }
  writeFileSync(layoutFile, `${readFileSync(layoutFile, 'utf8')}${rules.join('\n')}\n`);
}

// The windows' titles, from their tables.
for (const w of words.windows) {
  const title = new RegExp(`(id="${w.name}-title">)[^<]*`);
  if (!title.test(html)) fail(`no title for ${w.name}`);
  html = html.replace(title, (_, start) => `${start}${escape(w.title)}`);
}

// ---- The words ---------------------------------------------------------------------------

const descriptions = [];
for (const w of words.controls) {
  const tag = new RegExp(`(<[a-z]+\\b[^>]*\\bid="${w.control}"[^>]*?)(\\s*/?>)`);
  if (!tag.test(html)) fail(`no element with the id ${w.control}`);
  const attributes = [];
  // A unit label names its box by being its label: the box's own name says the rest, and
  // where it says the unit, the label is left out for screen readers.
  if (!w.labelFor && w.name) attributes.push(`aria-label="${escape(w.name)}"`);
  const unsaid = w.labelFor && named(w.labelFor, w.name);
  if (unsaid) attributes.push('aria-hidden="true"');
  if (w.tooltip) attributes.push(`title="${escape(w.tooltip)}"`);
  if (w.description && !unsaid) {
    attributes.push(`aria-describedby="${w.control}-description"`);
    descriptions.push(`<span id="${w.control}-description">${escape(w.description)}</span>`);
  }
  html = html.replace(tag, (_, start, end) => `${start} ${attributes.join(' ')}${end}`);
}

put('<div id="descriptions" hidden></div>', `<div id="descriptions" hidden>\n${descriptions.join('\n')}\n</div>`);
put('<p id="fmTire-description" class="spoken-only"></p>', `<p id="fmTire-description" class="spoken-only">${escape(words.tireDescription)}</p>`);
if (/\sstyle=/.test(html)) fail('an element with a style attribute: the page\'s policy refuses it');
writeFileSync(outFile, html);
