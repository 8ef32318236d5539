// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the page says without moving the focus: the answer after a change, from a polite status
// region, and a refused value's note under its box, each window's in a status region of its
// own.

/** @typedef {import('./steerwise').WindowName} WindowName */

const kRefusalTime = 4000; // ms the note on a refused value stays
// ms an answer waits to be said for the next to take its place: a key held down steps a bar
// again and again once its repeat starts (after half a second or so), and only the last
// answer is said.
const kAnswerWait = 700;

export class Announcer {
  /** @param {Document} document */
  constructor(document) {
    this.document = document;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.refusalTimer = undefined;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.answerTimer = undefined;
    this.answer = '';
  }

  /** @param {string} id @returns {HTMLElement} */
  byId(id) {
    return /** @type {HTMLElement} */ (this.document.getElementById(id));
  }

  // Written into the region once the answers have stopped coming; emptied at once, so that the
  // same words written again are said again.
  /** @param {string} text */
  tellAnswer(text) {
    const region = this.byId('announcement');
    if (region.textContent) region.textContent = '';
    this.answer = text;
    clearTimeout(this.answerTimer);
    this.answerTimer = setTimeout(() => {
      region.textContent = this.answer;
    }, kAnswerWait);
  }

  // The note stands under the box refused, within its window.
  /** @param {WindowName} window @param {HTMLElement | null} box @param {string} words */
  tellRefusal(window, box, words) {
    const note = this.byId(`${window}-refusal`);
    // A status region is said again only where its text changed: the same words a second
    // time end in a no-break space, which shows nothing and is said as nothing.
    note.textContent = note.textContent === words ? `${words}\u00a0` : words;
    if (box) {
      const client = /** @type {HTMLElement} */ (this.byId(window).querySelector('.client'));
      const left = Math.max(0, Math.min(box.offsetLeft, client.clientWidth - note.offsetWidth - 2));
      note.style.left = `${left}px`;
      note.style.top = `${box.offsetTop + box.offsetHeight + 2}px`;
    }
    clearTimeout(this.refusalTimer);
    this.refusalTimer = setTimeout(() => this.clearRefusal(), kRefusalTime);
  }

  clearRefusal() {
    clearTimeout(this.refusalTimer);
    for (const note of this.document.querySelectorAll('.frame .refusal')) {
      if (note.textContent) note.textContent = '';
    }
  }
}
