// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's HTML from the windows' tables (pagewords.cpp's JSON): the head, each window's
// frame with its title bar and client area, the main window's side view with its lines and
// circle shapes in the order they are painted, every control with its accessible name,
// tooltip and description, the notices and the footer. One tree of elements, which the first
// paint then changes as the page's faces would (firstpaint.mjs), written out once.

import { block, element } from './html.mjs';
import * as text from './pagetext.mjs';

/** @typedef {import('./html.mjs').Node} Node */
/** @typedef {import('./html.mjs').Attributes} Attributes */
/** @typedef {import('./tables').Tables} Tables */
/** @typedef {import('./tables').ControlRow} ControlRow */
/** @typedef {import('./tables').WindowTable} WindowTable */

/** @param {string} why @returns {never} */
const fail = (why) => {
  throw new Error(why);
};

// ---- The words ---------------------------------------------------------------------------

/** @param {Tables} tables @param {string} control */
const nameOf = (tables, control) => tables.controls.find((w) => w.control === control)?.name ?? '';

// A label's words that the accessible name of its control says already: kept from screen
// readers, which would say them again as a clickable thing of their own (the label still
// takes the pointer's press as before).
/** @param {Tables} tables @param {string} control @param {string} words */
const named = (tables, control, words) =>
  Boolean(words.trim()) &&
  nameOf(tables, control).toLowerCase().includes(words.trim().toLowerCase());

// A control's accessible name, tooltip and the id of its description. A unit label names its
// box by being its label: the box's own name says the rest, and where it says the unit, the
// label is left out for screen readers.
/** @param {Tables} tables @param {string} control @returns {Attributes} */
function wordsOf(tables, control) {
  const w = tables.controls.find((words) => words.control === control);
  if (!w) return {};
  const unsaid = Boolean(w.labelFor) && named(tables, w.labelFor, w.name);
  return {
    'aria-label': !w.labelFor && w.name ? w.name : undefined,
    'aria-hidden': unsaid ? 'true' : undefined,
    title: w.tooltip || undefined,
    'aria-describedby': w.description && !unsaid ? `${control}-description` : undefined,
  };
}

// Each description a control points to, in the words' order.
/** @param {Tables} tables */
const descriptions = (tables) =>
  tables.controls
    .filter((w) => wordsOf(tables, w.control)['aria-describedby'])
    .map((w) => element('span', { id: `${w.control}-description` }, [w.description]));

// ---- The controls ------------------------------------------------------------------------

/** @param {ControlRow} c @param {boolean} last */
function textBox(c, last) {
  return {
    id: c.name,
    class: c.type === 'size' ? 'size' : 'box',
    type: 'text',
    autocomplete: 'off',
    autocorrect: 'off',
    autocapitalize: 'off',
    spellcheck: 'false',
    // The tyre size's last box finishes the size; every other box moves on.
    enterkeyhint: last ? 'done' : 'next',
  };
}

/** @param {ControlRow} c @param {Attributes} words */
const scrollBar = (c, words) =>
  element(
    'div',
    {
      id: c.name,
      class: 'bar',
      role: 'slider',
      'aria-orientation': 'horizontal',
      'aria-controls': (c.controls ?? []).join(' '),
      'aria-valuemin': String(c.min),
      'aria-valuemax': String(c.max),
      'aria-valuenow': String(c.value),
      tabindex: '0',
      ...words,
    },
    [
      element('div', { class: 'arrow down', 'aria-hidden': 'true' }),
      element('div', { class: 'track' }, [element('div', { class: 'thumb' })]),
      element('div', { class: 'arrow up', 'aria-hidden': 'true' }),
    ],
  );

// A control's element; last: the tyre size's last box, which finishes the size.
/** @param {Tables} tables @param {ControlRow} c @param {boolean} last */
function controlOf(tables, c, last) {
  const words = wordsOf(tables, c.name);
  switch (c.kind) {
    case 'TextBox':
      return element('input', { ...textBox(c, last), ...words });
    case 'Label':
      if (c.labelFor) {
        const classes = ['unit', ...(c.align === 'right' ? ['right'] : [])].join(' ');
        return element('label', { id: c.name, class: classes, for: c.labelFor, ...words }, [
          c.caption,
        ]);
      }
      return element('span', { id: c.name, class: 'separator', ...words }, [c.caption]);
    case 'ScrollBar':
      return scrollBar(c, words);
    case 'OptionButton':
      // The option's label holds its button and caption, and stands at the control's place.
      return element(
        'label',
        { class: ['option', c.colour].filter(Boolean).join(' '), id: `${c.name}-label` },
        [
          element('input', { id: c.name, type: 'radio', name: 'SolveFor', ...words }),
          element(
            'span',
            {
              class: 'caption',
              'aria-hidden': named(tables, c.name, c.caption) ? 'true' : undefined,
            },
            [c.caption],
          ),
        ],
      );
    case 'CommandButton':
      return element('button', { id: c.name, class: 'command', type: 'button', ...words }, [
        c.caption,
      ]);
    default:
      return fail(`${c.name}: no element for a ${c.kind}`);
  }
}

// ---- The windows -------------------------------------------------------------------------

// The side view: the diagram's lines and circle shapes in its table's order, which is the
// order they are painted in, over the main window's client area in the diagram's units. Their
// coordinates are the start's.
/** @param {Tables} tables @param {WindowTable} window */
function sideView(tables, window) {
  const [, , width, height] = window.client;
  const [perUnitX, perUnitY] = tables.twipsPerUnit;
  const units = `0 0 ${Math.round(width / perUnitX)} ${Math.round(height / perUnitY)}`;
  return block(
    'svg',
    {
      id: 'diagram',
      viewBox: units,
      preserveAspectRatio: 'none',
      'aria-hidden': 'true',
      focusable: 'false',
    },
    tables.diagram.map((d) => element(d.kind === 'line' ? 'line' : 'ellipse', { id: d.name })),
  );
}

// A window's frame: the main window a section under the page's heading, every other one a
// dialog of its own with a close box, hidden until it is shown.
/** @param {Tables} tables @param {WindowTable} window @param {boolean} main */
function frame(tables, window, main) {
  const name = window.name;
  const boxes = window.controls.filter((c) => c.kind === 'TextBox');
  const lastBox = boxes.length ? boxes[boxes.length - 1].name : '';
  const client = block('div', { id: `${name}-client`, class: 'client' }, [
    element(
      'p',
      { id: `${name}-description`, class: 'spoken-only' },
      main ? [] : [tables.tireDescription],
    ),
    ...(main ? [sideView(tables, window)] : []),
    ...window.controls.map((c) => controlOf(tables, c, !main && c.name === lastBox)),
    element('p', {
      id: `${name}-refusal`,
      class: 'refusal',
      role: 'status',
      'aria-live': 'polite',
    }),
  ]);
  const labelled = {
    'aria-labelledby': `${name}-title`,
    'aria-describedby': `${name}-description`,
  };
  if (main) {
    return block('section', { id: name, class: 'frame', ...labelled }, [
      element('h1', { class: 'titlebar', id: `${name}-title` }, [window.title]),
      client,
    ]);
  }
  const close = element(
    'button',
    {
      id: `${name}-close`,
      class: 'close',
      type: 'button',
      tabindex: '-1',
      'aria-label': text.kClose,
      title: text.kClose,
    },
    ['×'],
  );
  return block(
    'div',
    { id: name, class: 'frame dialog', role: 'dialog', ...labelled, hidden: true },
    [
      element('div', { class: 'titlebar' }, [
        element('h2', { id: `${name}-title` }, [window.title]),
        close,
      ]),
      client,
    ],
  );
}

// ---- The page ----------------------------------------------------------------------------

/** @param {Tables} tables */
function head(tables) {
  const meta = (/** @type {Attributes} */ attributes) => element('meta', attributes);
  const link = (/** @type {Attributes} */ attributes) => element('link', attributes);
  return block('head', {}, [
    meta({ charset: 'utf-8' }),
    meta({ 'http-equiv': 'Content-Security-Policy', content: text.kContentSecurityPolicy }),
    meta({ name: 'viewport', content: 'width=device-width, initial-scale=1' }),
    meta({ name: 'description', content: text.kDescription }),
    ...text.kThemeColours.map(({ colour, scheme }) =>
      meta({ name: 'theme-color', content: colour, media: `(prefers-color-scheme: ${scheme})` }),
    ),
    meta({ name: 'color-scheme', content: 'light dark' }),
    element('title', {}, [tables.windows[0].title]),
    link({ rel: 'manifest', href: 'manifest.webmanifest' }),
    link({ rel: 'icon', href: 'icon.svg', type: 'image/svg+xml' }),
    link({ rel: 'apple-touch-icon', href: 'icon-192.png' }),
    link({ rel: 'stylesheet', href: 'style.css' }),
    link({ rel: 'stylesheet', href: 'layout.css' }),
    link({
      rel: 'preload',
      href: 'steerwise.wasm',
      as: 'fetch',
      type: 'application/wasm',
      crossorigin: true,
    }),
    // The number data's worker, asked for with the rest, not only once the script has run.
    link({ rel: 'prefetch', href: 'numbers.js' }),
    element('script', { type: 'module', src: 'main.js' }),
  ]);
}

/** @param {string} version */
function footer(version) {
  const f = text.kFooter;
  return element('footer', {}, [
    element('p', {}, [
      f.name,
      element('span', { id: 'version' }, [version]),
      f.after,
      element('a', { href: 'LICENSE.txt' }, [f.licence]),
      ' and ',
      element('a', { href: 'NOTICES.txt' }, [f.notices]),
      '.',
    ]),
  ]);
}

// The whole page, the main window (the tables' first) and its dialogs, before the start.
/** @param {Tables} tables @param {string} version @returns {Node} */
export function renderPage(tables, version) {
  const windows = tables.windows.map((w, i) => frame(tables, w, i === 0));
  return block('html', text.kLanguage, [
    head(tables),
    block('body', {}, [
      block('main', { id: 'desk' }, [
        block('div', { id: 'windows' }, windows),
        element('p', {
          id: 'announcement',
          class: 'spoken-only',
          role: 'status',
          'aria-live': 'polite',
          'aria-atomic': 'true',
        }),
        element('noscript', {}, [element('p', { class: 'notice' }, [text.kNoScript])]),
        element('p', { id: 'unsupported', class: 'notice', hidden: true }, [text.kUnsupported]),
      ]),
      block('div', { id: 'descriptions', hidden: true }, descriptions(tables)),
      footer(version),
    ]),
  ]);
}

// The document around the page's tree: its type and the licence comment.
/** @param {string} html */
export const documentOf = (html) =>
  `<!doctype html>\n<!--\n${text.kLicence.join('\n')}\n-->\n\n${html}\n`;
