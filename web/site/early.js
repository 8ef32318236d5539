// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator before it is ready: a stand-in the page's faces call as they would the
// calculator, which keeps each call, for the page to make in order once the calculator has
// started, each event's end after it, as if it had been made after.
//
// What the faces cannot do without the calculator's answers is kept here as it happened: once
// a kept call waits on an answer that may move the focus or change a box (Enter, a press, a Tab,
// a box left with a changed value), every key waits too, and goes where the focus is by then;
// and so does the wheel, whose step counts from the bar's value by then. Typing into the
// focused box before then is the browser's own. An option clicked before ready shows selected
// once the calculator has said so, at ready, as the calculator decides what is selected.

/** @typedef {import('./steerwise').Calculator} Calculator */
/** @typedef {import('./steerwise').NumberSymbols} NumberSymbols */
/**
 * @typedef {{ call: keyof Calculator, args: any[] }} KeptCall
 * @typedef {KeptCall
 *   | { key: KeyboardEventInit }
 *   | { inputType: string, data: string }
 *   | { wheel: WheelEventInit, target: Element }} Kept
 */

const kTextBox = 'input[type="text"]';

// What of a kept key or wheel turn is played again once ready.
const kModifiers = /** @type {const} */ (['shiftKey', 'ctrlKey', 'altKey', 'metaKey']);
const kKeyInit = /** @type {const} */ (['key', 'code', 'location', 'repeat', ...kModifiers]);
const kWheelInit = /** @type {const} */ ([
  'deltaX',
  'deltaY',
  'deltaZ',
  'deltaMode',
  'clientX',
  'clientY',
  ...kModifiers,
]);

/**
 * The named fields of an event, as the init of the same event made again.
 * @template {Event} E @template {keyof E} K
 * @param {E} event @param {readonly K[]} names @returns {Pick<E, K>}
 */
function pick(event, names) {
  return /** @type {Pick<E, K>} */ (Object.fromEntries(names.map((n) => [n, event[n]])));
}

/** @param {EventTarget | null} element @returns {element is HTMLInputElement} */
function isTextBox(element) {
  return element instanceof Element && element.matches(kTextBox);
}

/** @implements {Calculator} */
export class KeptCalculator {
  constructor() {
    /** @type {Kept[]} */
    this.kept = [];
    // A kept call waits on the calculator's answer: what follows waits for it.
    this.waiting = false;
    this.changed = false;
    this.focusPlaced = false;
    // A kept step is being played: what it does is the calculator's, not kept again.
    this.passing = false;
    /** @type {[string, (e: any) => void][]} */
    this.listeners = [];
    /** @param {string} type @param {(e: any) => void} handler */
    const on = (type, handler) => {
      /** @param {Event} e */
      const listener = (e) => {
        if (!this.passing) handler(e);
      };
      globalThis.addEventListener(type, listener, { capture: true, passive: false });
      this.listeners.push([type, listener]);
    };
    on('keydown', (e) => this.keyDown(e));
    on('beforeinput', (e) => this.beforeInput(e));
    on('wheel', (e) => this.wheel(e));
    on('click', (e) => {
      if (e.target instanceof HTMLInputElement && e.target.type === 'radio') e.preventDefault();
    });
  }

  /** @param {keyof Calculator} call @param {any[]} args @param {boolean} waits */
  keep(call, args, waits) {
    this.kept.push({ call, args });
    if (waits) this.waiting = true;
  }

  // ---- The calculator's calls, kept ---------------------------------------------------------

  start() {}
  traceHandlers() {}
  /** @param {string} control @param {string} text */
  edited(control, text) {
    this.keep('edited', [control, text], false);
    this.changed = true;
  }
  // The key goes into the box as the browser types it; Enter moves on by the calculator's Tab.
  /** @param {string} control @param {number} code */
  keyPress(control, code) {
    this.keep('keyPress', [control, code], code === 13);
    return code;
  }
  /** @param {string} control @param {number} direction */
  arrow(control, direction) {
    this.keep('arrow', [control, direction], true);
  }
  /** @param {string} control @param {number} direction */
  track(control, direction) {
    this.keep('track', [control, direction], true);
  }
  /** @param {string} control @param {number} value */
  setValue(control, value) {
    this.keep('setValue', [control, value], true);
  }
  /** @param {string} control */
  pressThumb(control) {
    this.keep('pressThumb', [control], true);
  }
  /** @param {string} control @param {number} value */
  dragThumb(control, value) {
    this.keep('dragThumb', [control, value], true);
  }
  /** @param {string} control */
  releaseThumb(control) {
    this.keep('releaseThumb', [control], true);
  }
  /** @param {string} control */
  click(control) {
    this.keep('click', [control], true);
  }
  /** @param {string} control @param {number} direction */
  optionArrow(control, direction) {
    this.keep('optionArrow', [control, direction], true);
    return '';
  }
  // A box left with a changed value takes it in first.
  /** @param {import('./steerwise').WindowName} window @param {string} control */
  focusEntered(window, control) {
    this.focusPlaced = true;
    this.keep('focusEntered', [window, control], this.changed);
  }
  /** @param {import('./steerwise').WindowName} window */
  focusLeft(window) {
    this.keep('focusLeft', [window], this.changed);
  }
  /** @param {import('./steerwise').WindowName} window */
  activated(window) {
    this.keep('activated', [window], true);
  }
  // The Tab waits: where it takes the focus is the calculator's to say.
  /** @param {import('./steerwise').WindowName} window @param {boolean} backwards */
  tabPressed(window, backwards) {
    this.keep('tabPressed', [window, backwards], true);
    return true;
  }
  /** @param {import('./steerwise').WindowName} window @param {boolean} backwards */
  stepFocus(window, backwards) {
    this.keep('stepFocus', [window, backwards], true);
  }
  // Escape: only the tyre-size window takes it, and that shows only once the calculator runs.
  /** @param {import('./steerwise').WindowName} window */
  escapePressed(window) {
    this.keep('escapePressed', [window], false);
    return false;
  }
  // Only a window the calculator has shown is placed, and before ready it has shown none.
  /** @returns {import('./steerwise').DialogPlace} */
  placeDialog() {
    return '';
  }
  /** @param {import('./steerwise').WindowName} window */
  formClick(window) {
    this.keep('formClick', [window], true);
  }
  /** @param {import('./steerwise').WindowName} window */
  closeWindow(window) {
    this.keep('closeWindow', [window], true);
  }
  eventReturned() {
    this.keep('eventReturned', [], false);
  }

  // ---- What waits without a face ---------------------------------------------------------

  // An option's arrow keys move the focus to the option the calculator answers with: from the
  // first, keys wait. Once a call waits, every key does: it goes where the focus is by then. A
  // phone's keyboard tells its keys only by what they put in: that waits instead.
  /** @param {KeyboardEvent} e */
  keyDown(e) {
    if (e.isComposing) return;
    const onOption =
      e.target instanceof HTMLInputElement &&
      e.target.type === 'radio' &&
      e.key.startsWith('Arrow');
    if (!this.waiting && !onOption) return;
    if (isTextBox(e.target) && (e.key === 'Unidentified' || e.key === 'Process')) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    this.kept.push({ key: pick(e, kKeyInit) });
    this.waiting = true;
  }

  /** @param {InputEvent} e */
  beforeInput(e) {
    if (!this.waiting || !isTextBox(e.target)) return;
    e.preventDefault();
    this.kept.push({
      inputType: e.inputType,
      data: e.data ?? e.dataTransfer?.getData('text/plain') ?? '',
    });
  }

  /** @param {WheelEvent} e */
  wheel(e) {
    const bar = e.target instanceof Element ? e.target.closest('.bar') : null;
    if (!this.waiting || !bar || e.ctrlKey || bar.getAttribute('aria-disabled') === 'true') return;
    e.preventDefault();
    e.stopImmediatePropagation();
    this.kept.push({ wheel: pick(e, kWheelInit), target: bar });
  }

  // ---- Ready -------------------------------------------------------------------------------

  // The first of what is kept, taken out; what the user does meanwhile is kept after it.
  next() {
    return this.kept.shift();
  }

  // Once all is played: the stand-in keeps nothing more.
  stop() {
    for (const [type, listener] of this.listeners)
      globalThis.removeEventListener(type, listener, { capture: true });
    this.listeners = [];
  }
}
