// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the stand-in calculator kept, played once the calculator is ready: each call made on
// it, each key, wheel turn and typing passed to the page again where the focus is by then.

/** @typedef {import('./steerwise').Calculator} Calculator */
/** @typedef {import('./early.js').Kept} Kept */
/** @typedef {import('./early.js').KeptCall} KeptCall */

const kTextBox = 'input[type="text"]';

/** @param {EventTarget | null} element @returns {element is HTMLInputElement} */
function isTextBox(element) {
  return element instanceof Element && element.matches(kTextBox);
}

// A kept call made to the calculator. A focus entered is the element's focus in the page,
// which tells the calculator. An edit's text is in its box already: the start writes no box
// the user has typed into.
/** @param {Document} document @param {Calculator} calculator @param {KeptCall} kept */
export function playCall(document, calculator, { call, args }) {
  if (call === 'focusEntered') {
    const element = /** @type {HTMLElement} */ (document.getElementById(args[1]));
    if (document.activeElement !== element) {
      element.focus({ preventScroll: true });
      return;
    }
  }
  /** @type {(...a: any[]) => any} */ (calculator[call]).apply(calculator, args);
}

// A held key, wheel turn or typing, passed to the page again.
/** @param {Document} document @param {Exclude<Kept, KeptCall>} held */
export function playHeld(document, held) {
  if ('key' in held) replayKey(document, held.key);
  else if ('wheel' in held)
    held.target.dispatchEvent(
      new WheelEvent('wheel', { ...held.wheel, bubbles: true, cancelable: true }),
    );
  else typeInto(document, held.inputType, held.data);
}

// The key, passed to the page where the focus is now; acted on as the browser would have,
// where the page lets it.
/** @param {Document} document @param {KeyboardEventInit} init */
function replayKey(document, init) {
  const target = document.activeElement;
  if (!target || target === document.body) return;
  const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  // A Tab the page did not take was one past its window's first or last stop: the browser
  // would have moved the focus out of the window, which a replay leaves alone.
  if (event.defaultPrevented || init.key === 'Tab' || !isTextBox(target)) return;
  if (init.ctrlKey || init.metaKey || init.altKey) {
    if (init.key?.toLowerCase() === 'a') target.select();
  } else if (init.key === 'Backspace') typeInto(document, 'deleteContentBackward', '');
  else if (init.key === 'Delete') typeInto(document, 'deleteContentForward', '');
  else if (init.key?.length === 1) typeInto(document, 'insertText', init.key);
}

/** @param {Document} document @param {string} inputType @param {string} data */
function typeInto(document, inputType, data) {
  const target = document.activeElement;
  if (!isTextBox(target) || target.readOnly) return;
  if (inputType === 'deleteContentBackward') document.execCommand('delete');
  else if (inputType === 'deleteContentForward') document.execCommand('forwardDelete');
  else if (data) document.execCommand('insertText', false, data);
}
