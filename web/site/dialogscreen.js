// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window, a dialog: placed beside the main window when it shows, and again as
// the page's size changes.

import { WindowScreen } from './windowscreen.js';

/** @typedef {import('./page.js').Page} Page */

// The dialog's places beside the main window, as its classes.
const kPlaces = ['right', 'left', 'below', 'over-side-view'];

/**
 * A rectangle on the screen as one on the page, in whole pixels, for the calculator's rules.
 * @param {{left: number, top: number, right: number, bottom: number}} r
 * @returns {import('./steerwise').Rect}
 */
function onPage(r) {
  const left = Math.floor(r.left + scrollX);
  const top = Math.floor(r.top + scrollY);
  return {
    left,
    top,
    width: Math.ceil(r.right + scrollX) - left,
    height: Math.ceil(r.bottom + scrollY) - top,
  };
}

export class DialogScreen extends WindowScreen {
  /** @param {Page} page @param {HTMLElement} frame @param {HTMLElement} mainWindow */
  constructor(page, frame, mainWindow) {
    super(page, frame);
    this.mainWindow = mainWindow;
    addEventListener('resize', () => this.place());
  }

  // Where the calculator's rule puts it (right, left or below the main window where it fits
  // the page's width and height, else over the side view where that is clear of the
  // controls), and scrolled into sight; where the rule finds no room, below, the page growing
  // to hold it. Under a finger or on a narrow screen the style sheet makes it a sheet over
  // the bottom of the page instead.
  place() {
    const dialog = this.frame;
    if (dialog.hidden) return;
    const doc = dialog.ownerDocument;
    dialog.classList.remove(...kPlaces);
    const sheet = getComputedStyle(dialog).position === 'fixed';
    doc.body.classList.toggle('sheet-open', sheet);
    const view = doc.documentElement;
    if (sheet) {
      doc.body.style.setProperty('--sheet-height', `${dialog.offsetHeight}px`);
      return;
    }
    /** @type {{left: number, top: number, right: number, bottom: number}} */
    const controls = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
    for (const el of this.mainWindow.querySelectorAll(
      '.client > :not(svg, .spoken-only, .refusal)',
    )) {
      const r = el.getBoundingClientRect();
      controls.left = Math.min(controls.left, r.left);
      controls.top = Math.min(controls.top, r.top);
      controls.right = Math.max(controls.right, r.right);
      controls.bottom = Math.max(controls.bottom, r.bottom);
    }
    const area = {
      left: 0,
      top: 0,
      width: view.clientWidth,
      height: Math.max(view.scrollHeight, view.clientHeight),
    };
    const place = this.page.calculator.placeDialog(
      onPage(this.mainWindow.getBoundingClientRect()),
      area,
      dialog.offsetWidth,
      dialog.offsetHeight,
      onPage(controls),
    );
    dialog.classList.add(place || 'below');
    // The whole window in sight, wherever the page was scrolled to.
    const r = dialog.getBoundingClientRect();
    if (r.top < 0 || r.left < 0 || r.bottom > view.clientHeight || r.right > view.clientWidth) {
      dialog.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  }
}
