// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's layout sheet (layout.css) from the windows' tables: each control's place in
// twips as custom properties, and its cell of the narrow layout's grid; one custom property,
// --twip, carries the scale, so the page draws every control where the layout puts it. Also
// the page's margin, frame and title bar the breakpoints were worked out with, the rows'
// arrangements under their media queries, each narrow grid's columns, the part of the diagram
// the side view needs, the type sizes and the side view's outlines.

import { readFileSync } from 'node:fs';

/** @typedef {import('./tables').Tables} Tables */
/** @typedef {import('./tables').ControlRow} ControlRow */
/** @typedef {import('./tables').WindowTable} WindowTable */

// What stands at a control's place: an option button's label holds its button and caption.
/** @param {ControlRow} c */
const placedId = (c) => (c.kind === 'OptionButton' ? `${c.name}-label` : c.name);

// The arrangements of rows, each under the viewports it takes: narrower or lower than the main
// window needs at the page's scale (pagewords.cpp works it out from the window's table), or
// under a finger. Just under a breakpoint is a fraction of a px below it, as zoom makes sizes.
/** @param {Tables} tables @param {string} arrangementsDir */
function arrangements(tables, arrangementsDir) {
  const { width, height } = tables.breakpoints;
  /** @param {number} px */
  const under = (px) => `${(px - 0.02).toFixed(2)}px`;
  const narrow = `(max-width: ${under(width)})`;
  const low = `(max-height: ${under(height)})`;
  /** @type {[string, string][]} */
  const media = [
    ['rows', `${narrow}, ${low}, (pointer: coarse)`],
    [
      'upright',
      `${narrow} and (orientation: portrait),\n  (pointer: coarse) and (orientation: portrait)`,
    ],
    ['short', `(min-width: ${width}px) and ${low}`],
    ['finger', `${narrow}, (pointer: coarse)`],
  ];
  return media.map(([name, query]) => {
    const rules = readFileSync(`${arrangementsDir}/${name}.css`, 'utf8').trimEnd();
    return `@media ${query} {\n${rules.replace(/^(?=.)/gm, '  ')}\n}`;
  });
}

// A narrow grid's columns: those that hold a box share the width, the others (units,
// separators) take what their words need.
/** @param {WindowTable} window */
function narrowTemplate(window) {
  const columns = [];
  for (let column = 1; column <= window.narrowColumns; ++column) {
    const box = window.controls.some(
      (c) => c.kind === 'TextBox' && c.narrow[1] === column && c.narrow[2] === 1,
    );
    columns.push(box ? 'minmax(0, 1fr)' : 'auto');
  }
  return columns.join(' ');
}

// A window's client area and each control's place and cell.
/** @param {Tables} tables @param {WindowTable} window @param {boolean} main */
function places(tables, window, main) {
  const [, , width, height] = window.client;
  const rules = [
    `#${window.name}-client { --w: ${width}; --h: ${height}; --narrow-columns: ${narrowTemplate(window)}; }`,
  ];
  const ids = window.controls.map((c) => `#${placedId(c)}`);
  // Whole pixels, as the desktop rounds its places: a bar's parts then share its width out
  // in whole pixels, as the thumb's place is worked out.
  rules.push(
    `${ids.join(', ')} {\n  left: round(calc(var(--x) * var(--twip)), 1px);\n  top: round(calc(var(--y) * var(--twip)), 1px);\n` +
      '  width: round(calc(var(--w) * var(--twip)), 1px);\n  height: round(calc(var(--h) * var(--twip)), 1px);\n}',
  );
  for (const c of window.controls) {
    const [x, y, w, h] = c.rect;
    const [row, column, span] = c.narrow;
    rules.push(
      `#${placedId(c)} { --x: ${x}; --y: ${y}; --w: ${w}; --h: ${h}; grid-area: ${row} / ${column} / span 1 / span ${span}; }`,
    );
  }
  if (main) {
    // The rows of controls under the side view, or beside it; the side view takes the rows'
    // first row, across the window.
    const rows = Math.max(...window.controls.map((c) => c.narrow[0]));
    rules.push(`#${window.name}-client { --rows: ${rows}; }`);
    // Where the rows stand under it or beside it, the side view shows only the part of the
    // diagram that draws the front end, at the diagram's own proportions.
    const [sx, sy, sw, sh] = tables.sideView;
    rules.push(
      `:root { --diagram-w: ${width}; --diagram-h: ${height}; --side-x: ${sx}; --side-y: ${sy}; --side-w: ${sw}; --side-h: ${sh}; }`,
    );
    rules.push(`#diagram { grid-area: 1 / 1 / span 1 / span ${window.narrowColumns}; }`);
  }
  return rules;
}

// The type sizes, the smallest a tyre-size box shrinks to, and the side view's outlines.
/** @param {Tables} tables */
function typesAndOutlines(tables) {
  const t = tables.types;
  const rules = [
    `:root { --type-default: ${t.default}; --type-option: ${t.option}; --type-size: ${t.size}; ` +
      `--type-size-button: ${t['size-button']}; --type-smallest: ${tables.smallestType}px; }`,
  ];
  for (const d of tables.diagram) {
    const colour = `var(--${d.colour || 'text'})`;
    rules.push(
      `#${d.name} { stroke: ${colour}; stroke-width: ${d.width}px;${d.dashed ? ' stroke-dasharray: 4 2;' : ''}` +
        `${d.filled ? ` fill: ${colour};` : ''} }`,
    );
  }
  return rules;
}

/** @param {Tables} tables @param {string} arrangementsDir @returns {string[]} */
export function layoutSheet(tables, arrangementsDir) {
  const { marginPx, framePx, titleBarTwips } = tables.page;
  return [
    "/* Written by the build from the windows' tables: where each control stands. */",
    `:root { --twip: calc(1px / ${tables.twipsPerPixel}); }`,
    // The sizes the breakpoints were worked out with, which style.css draws the page with.
    `:root { --page-margin: ${marginPx}px; --frame-width: ${framePx}px; --title-bar: ${titleBarTwips}; }`,
    ...arrangements(tables, arrangementsDir),
    ...tables.windows.flatMap((w, i) => places(tables, w, i === 0)),
    ...typesAndOutlines(tables),
  ];
}
