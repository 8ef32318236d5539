// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The focus on the page: the one the calculator gives a control, the one a bar takes before it
// acts, and the one the page had before its script listened. Where the focus goes is decided
// behind the boundary; this only puts it there.

import { TextBoxFace } from './controls.js';
import { DialogScreen } from './dialogscreen.js';

/** @typedef {import('./page.js').Page} Page */

export class PageFocus {
  /** @param {Page} page */
  constructor(page) {
    this.page = page;
    // A focus given without scrolling the page: the first one.
    this.quiet = false;
  }

  // The focus a control had before the page listened for it: told as the focus entering it.
  notice() {
    const page = this.page;
    const active = page.document.activeElement;
    const window = page.windowOf(active);
    if (active && window && page.controlOf(active)) page.windows.get(window)?.focusIn(active);
  }

  // The main window shows with the focus in the first control of its tab order.
  first() {
    const main = [...this.page.windows.values()].find((w) => !(w instanceof DialogScreen));
    if (!main) return;
    this.quiet = true;
    try {
      this.page.call((c) => c.activated(main.name));
    } finally {
      this.quiet = false;
    }
  }

  /**
   * The run time gives a control the focus; a hidden window cannot take it now.
   * @param {string} name @param {'tab' | 'backtab' | 'code'} by
   */
  give(name, by) {
    const face = this.page.controls.get(name);
    if (!face) return false;
    const el = /** @type {HTMLElement} */ (face.element);
    if (/** @type {HTMLElement} */ (el.closest('.frame')).hidden) return false;
    el.focus(this.quiet ? { preventScroll: true } : undefined);
    // What the focus's own events sent (the box left taking its value in, the boxes written
    // again) is shown before the text is selected: a text written after would lose it.
    this.page.pending.flush();
    if (by !== 'code' && face instanceof TextBoxFace) face.element.select();
    return this.page.document.activeElement === el;
  }

  // Before a bar acts on a press or the wheel, it takes the focus, as a click gives it.
  /** @param {HTMLElement} element */
  forInput(element) {
    if (this.page.document.activeElement !== element) element.focus({ preventScroll: true });
  }

  /** @param {string} name */
  selectAll(name) {
    const face = this.page.controls.get(name);
    if (face instanceof TextBoxFace && this.page.document.activeElement === face.element)
      face.element.select();
  }
}
