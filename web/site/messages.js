// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Every message the calculator sends the page, made here in JavaScript from plain arguments
// (a refresh sends dozens, nested ones more: one call out of the WebAssembly each, rather than
// property by property). Linked into the module as a library; each literal is checked against
// the declaration of the boundary, steerwise.d.ts, by the type check.

/** @typedef {import('./steerwise').Message} Message */

/** @param {Message} message */
function steerPost(message) {
  return Module.steerListener(message);
}

/** @param {number} by forms::FocusBy, by its order @returns {'tab' | 'backtab' | 'code'} */
function steerFocusBy(by) {
  const kinds = /** @type {const} */ (['tab', 'backtab', 'code']);
  return kinds[by];
}

/** @param {number} window the window's name, as C++ holds it @returns {import('./steerwise').WindowName} */
function steerWindow(window) {
  return /** @type {import('./steerwise').WindowName} */ (UTF8ToString(window));
}

mergeInto(LibraryManager.library, {
  $steerPost: steerPost,
  $steerFocusBy: steerFocusBy,
  $steerWindow: steerWindow,

  steer_listen__deps: ['$Emval'],
  /** @param {number} listener */
  steer_listen: function (listener) {
    Module.steerListener = Emval.toValue(listener);
  },

  steer_post_textbox__deps: ['$steerPost'],
  /** @param {number} control @param {number} text @param {number} locked */
  steer_post_textbox: function (control, text, locked) {
    steerPost({
      kind: 'textbox',
      control: UTF8ToString(control),
      text: UTF16ToString(text),
      locked: locked !== 0,
    });
  },

  steer_post_scrollbar__deps: ['$steerPost'],
  /**
   * @param {number} control @param {number} value @param {number} min @param {number} max
   * @param {number} smallChange @param {number} largeChange @param {number} enabled @param {number} valueText
   */
  steer_post_scrollbar: function (
    control,
    value,
    min,
    max,
    smallChange,
    largeChange,
    enabled,
    valueText,
  ) {
    steerPost({
      kind: 'scrollbar',
      control: UTF8ToString(control),
      value,
      min,
      max,
      smallChange,
      largeChange,
      enabled: enabled !== 0,
      valueText: UTF16ToString(valueText),
    });
  },

  steer_post_option__deps: ['$steerPost'],
  /** @param {number} control @param {number} selected @param {number} enabled */
  steer_post_option: function (control, selected, enabled) {
    steerPost({
      kind: 'option',
      control: UTF8ToString(control),
      selected: selected !== 0,
      enabled: enabled !== 0,
    });
  },

  steer_post_button__deps: ['$steerPost'],
  /** @param {number} control @param {number} enabled */
  steer_post_button: function (control, enabled) {
    steerPost({ kind: 'button', control: UTF8ToString(control), enabled: enabled !== 0 });
  },

  steer_post_line__deps: ['$steerPost'],
  /** @param {number} control @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2 */
  steer_post_line: function (control, x1, y1, x2, y2) {
    steerPost({ kind: 'line', control: UTF8ToString(control), x1, y1, x2, y2 });
  },

  steer_post_circle__deps: ['$steerPost'],
  /** @param {number} control @param {number} cx @param {number} cy @param {number} rx @param {number} ry */
  steer_post_circle: function (control, cx, cy, rx, ry) {
    steerPost({ kind: 'circle', control: UTF8ToString(control), cx, cy, rx, ry });
  },

  steer_post_focus__deps: ['$steerPost', '$steerFocusBy'],
  /** @param {number} control @param {number} by */
  steer_post_focus: function (control, by) {
    return steerPost({ kind: 'focus', control: UTF8ToString(control), by: steerFocusBy(by) }) ===
      true
      ? 1
      : 0;
  },

  steer_post_select_all__deps: ['$steerPost'],
  /** @param {number} control */
  steer_post_select_all: function (control) {
    steerPost({ kind: 'selectAll', control: UTF8ToString(control) });
  },

  steer_post_window__deps: ['$steerPost', '$steerWindow'],
  /** @param {number} kind WindowRequest (pagescreen.h), by its order @param {number} window */
  steer_post_window: function (kind, window) {
    const kinds = /** @type {const} */ (['show', 'hide', 'drop', 'beep']);
    steerPost({ kind: kinds[kind], window: steerWindow(window) });
  },

  steer_post_refused__deps: ['$steerPost', '$steerWindow'],
  /** @param {number} window @param {number} control @param {number} text */
  steer_post_refused: function (window, control, text) {
    steerPost({
      kind: 'refused',
      window: steerWindow(window),
      control: UTF8ToString(control),
      text: UTF16ToString(text),
    });
  },

  steer_post_description__deps: ['$steerPost'],
  /** @param {number} text */
  steer_post_description: function (text) {
    // Only the main window has one.
    steerPost({ kind: 'description', window: 'fmGeo', text: UTF16ToString(text) });
  },

  steer_post_announced__deps: ['$steerPost'],
  /** @param {number} text */
  steer_post_announced: function (text) {
    steerPost({ kind: 'announced', text: UTF16ToString(text) });
  },

  steer_trace_to__deps: ['$Emval'],
  /** @param {number} listener */
  steer_trace_to: function (listener) {
    Module.steerTracer = Emval.toValue(listener);
  },

  steer_post_trace__deps: [],
  /** @param {number} what @param {number} depth @param {number} handler */
  steer_post_trace: function (what, depth, handler) {
    const step = UTF8ToString(what);
    Module.steerTracer({
      kind: 'trace',
      what: step === 'begin' ? 'begin' : 'end',
      depth,
      handler: UTF8ToString(handler),
    });
  },
});
