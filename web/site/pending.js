// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The states the calculator sends during one event, shown once its outermost call has
// returned: a control's last state is the one written, so that a state sent twice in one
// event (a drag step sends the wheel's ellipse twice, the start a box's text as it is worked
// out) has its element written once, and the page restyled once.

// The messages that are a control's (or a window's description's) whole state.
export const kStates = new Set([
  'textbox',
  'scrollbar',
  'option',
  'button',
  'line',
  'circle',
  'description',
]);

export class PendingStates {
  constructor() {
    /** @type {Map<string, () => void>} */
    this.writes = new Map();
  }

  // A state to show, by what it is of: at once, or once the states are flushed.
  /** @param {string} key @param {() => void} write @param {boolean} now */
  later(key, write, now) {
    if (now) write();
    else this.writes.set(key, write);
  }

  // The states waiting, shown; a face that calls the calculator as it shows may add more.
  flush() {
    for (const [key, write] of this.writes) {
      this.writes.delete(key);
      write();
    }
  }
}
