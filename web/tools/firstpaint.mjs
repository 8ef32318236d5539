// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The first paint: the messages the page receives from the main window's load event
// (startmessages.cpp, run under node) played into the page's own faces over stand-ins of the
// rendered elements, so that the page's HTML holds the start values, the side view's
// coordinates and the description from its first paint. What the faces set as style (the
// thumbs' places) comes back as rules for the style sheet, under html:not([data-ready]), until
// the page's script places the thumbs by the tracks it measures. The messages too, as a module
// the page plays them from again.

import { StandIn } from './standin.mjs';

/** @typedef {import('./html.mjs').Node} Node */
/** @typedef {import('./tables').Tables} Tables */
/** @typedef {import('../site/steerwise').Message} Message */
/** @typedef {typeof import('../site/page.js').Page} PageClass */
/** @typedef {typeof import('../site/thumb.js').thumbLengths} ThumbLengths */

/** @param {string} why @returns {never} */
const fail = (why) => {
  throw new Error(why);
};

// The scroll bars' thumbs over CSS lengths: the track's length as the face will measure it (its
// width, to the pixel) and the bar's height (the track's and its two borders), which only the
// browser knows; the thumb's length and place, lengths the style sheet works out.
/** @param {ThumbLengths} thumbLengths */
const cssLengths = (thumbLengths) =>
  thumbLengths(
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

const kShown = new Set(['textbox', 'scrollbar', 'option', 'button', 'line', 'circle']);

/**
 * Plays the start into the page's faces over the elements of the page's tree, which take what
 * they show; returns the style sheet's rules for what they show as style.
 * @param {{ byId: Map<string, Node>, tables: Tables, start: Message[],
 *   Page: PageClass, thumbLengths: ThumbLengths }} parts
 * @returns {string[]}
 */
export function paintStart({ byId, tables, start, Page, thumbLengths }) {
  /** @type {Map<string, StandIn>} */
  const standIns = new Map();
  /** @param {string} id @returns {StandIn} */
  const standIn = (id) => {
    let found = standIns.get(id);
    if (!found) {
      const node = byId.get(id);
      if (!node) return fail(`no element with the id ${id}`);
      found = new StandIn(node);
      standIns.set(id, found);
    }
    return found;
  };
  /** @type {Set<string>} */
  const controls = new Set();
  for (const message of start) {
    if (kShown.has(message.kind) && 'control' in message) controls.add(message.control);
    else if (message.kind !== 'description') fail(`a start that asks the page for ${message.kind}`);
  }
  // Showing the start asks the calculator nothing.
  const noCalculator = /** @type {import('../site/steerwise').Calculator} */ (
    new Proxy(
      {},
      {
        get: (_, call) => () => fail(`the start's messages call the calculator's ${String(call)}`),
      },
    )
  );
  // The stand-ins have as much of the DOM as the faces use to show a state, and no more.
  const standInDocument = /** @type {Document} */ (
    /** @type {unknown} */ ({ getElementById: standIn, addEventListener() {} })
  );
  const page = new Page(standInDocument, noCalculator, {
    controls: /** @type {Element[]} */ (/** @type {unknown} */ ([...controls].map(standIn))),
    lengths: cssLengths(thumbLengths),
  });
  page.play(start);

  // The side view is drawn from the first paint: each element where the start put it.
  for (const d of tables.diagram) {
    const at = d.kind === 'line' ? 'x1' : 'cx';
    if (!(at in (byId.get(d.name)?.attributes ?? {})))
      fail(`the start does not place the side view's ${d.name}`);
  }

  const rules = [];
  for (const element of standIns.values()) {
    for (const part of [element, ...Object.values(element.children)]) {
      const style = Object.entries(part.style).map(([name, value]) => `  ${name}: ${value};`);
      if (style.length)
        rules.push(`html:not([data-ready]) ${part.selector()} {\n${style.join('\n')}\n}`);
    }
  }
  return [
    "/* The start: what the faces show, as style; the bars' tracks measure their thumbs. */",
    'html:not([data-ready]) .bar .track { container-type: size; }',
    ...rules,
  ];
}

// The start as the page plays it again: each control's last message is enough, as the faces
// show what they were sent last.
/** @param {Message[]} start */
export function startModule(start) {
  const last = new Map(start.map((m) => ['control' in m ? m.control : m.kind, m]));
  return `export default ${JSON.stringify([...last.values()])};\n`;
}
