// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page before the calculator is ready. The build wrote the start values in, so the
// window shows them from the first paint; here they are written in the browser's language,
// and whatever the user does meanwhile is kept, to be done in order, through the page, once
// the calculator has started: the same as if it had been done after.
//
// Typing into the focused box is the browser's own until an action the calculator must take
// first (Enter, a press, a key on a control, the focus leaving a changed box): from then on,
// every key and press waits, for its effect depends on what that action does.

/** @typedef {import('./steerwise').NumberSymbols} NumberSymbols */
/** @typedef {import('./page.js').Page} Page */
/**
 * What the user did before the page was made, kept to be done then.
 * @typedef {{ kind: 'focus' | 'blur', target: HTMLElement }
 *   | { kind: 'input', target: HTMLInputElement, value: string }
 *   | { kind: 'mouse', type: 'mousedown' | 'click', target: HTMLElement, init: MouseEventInit }
 *   | { kind: 'bar', target: HTMLElement, part: 'arrow' | 'track' | 'thumb', direction: number }
 *   | { kind: 'key', target: HTMLElement | null, init: KeyboardEventInit }
 *   | { kind: 'type', target?: undefined, inputType: string, data: string }
 *   | { kind: 'wheel', target: HTMLElement, init: WheelEventInit }} EarlyAction
 */
/** An event whose target is one of the page's elements. @template {Event} E @typedef {E & { target: HTMLElement }} On */

const kControls = '#windows';
const kTextBox = 'input[type="text"]';

// A number written with the default symbols, written with the language's.
/** @param {string} text @param {NumberSymbols} symbols */
function localise(text, symbols) {
  const zero = symbols.zero.codePointAt(0) ?? 0x30;
  return text.replace(/[-.0-9]/g, (c) => {
    if (c === '-') return symbols.minus;
    if (c === '.') return symbols.decimal;
    return String.fromCodePoint(zero + Number(c));
  });
}

// The start texts (the boxes as built, the bars' words and the window's description) in the
// language's symbols. A box the user has typed into keeps what was typed.
/** @param {Document} document @param {NumberSymbols} symbols */
export function localiseStart(document, symbols) {
  const plain = symbols.decimal === '.' && symbols.minus === '-' && symbols.zero === '0';
  if (plain) return;
  for (const box of /** @type {NodeListOf<HTMLInputElement>} */ (document.querySelectorAll(`#fmGeo ${kTextBox}`))) box.defaultValue = localise(box.defaultValue, symbols);
  for (const bar of document.querySelectorAll('#fmGeo .bar[aria-valuetext]')) {
    bar.setAttribute('aria-valuetext', (bar.getAttribute('aria-valuetext') ?? '').replace(/-?[0-9]+/g, (n) => localise(n, symbols)));
  }
  const description = document.getElementById('fmGeo-description');
  if (description) description.textContent = (description.textContent ?? '').replace(/-?[0-9]+(\.[0-9]+)?/g, (n) => localise(n, symbols));
}

/** @param {MouseEvent} e @returns {MouseEventInit} */
function mouseInit(e) {
  const { button, buttons, clientX, clientY, screenX, screenY, detail, shiftKey, ctrlKey, altKey, metaKey } = e;
  return { button, buttons, clientX, clientY, screenX, screenY, detail, shiftKey, ctrlKey, altKey, metaKey };
}

/** @param {KeyboardEvent} e @returns {KeyboardEventInit} */
function keyInit(e) {
  const { key, code, location, repeat, shiftKey, ctrlKey, altKey, metaKey } = e;
  return { key, code, location, repeat, shiftKey, ctrlKey, altKey, metaKey };
}

export class EarlyActions {
  /** @param {Document} document */
  constructor(document) {
    this.document = document;
    /** @type {EarlyAction[]} */
    this.actions = [];
    this.held = false;
    this.typed = false;
    /** @type {[string, (e: Event) => void][]} */
    this.listeners = [];
    this.focusPlaced = false;

    // What happened before this script ran: the focus placed, text typed.
    const active = document.activeElement;
    if (this.isControl(active)) {
      this.focusPlaced = true;
      this.actions.push({ kind: 'focus', target: active });
    }
    for (const box of /** @type {NodeListOf<HTMLInputElement>} */ (document.querySelectorAll(kTextBox))) {
      if (box.value !== box.defaultValue) {
        this.actions.push({ kind: 'input', target: box, value: box.value });
        this.typed = true;
      }
    }

    /** @param {string} type @param {(e: any) => void} handler */
    const on = (type, handler) => {
      const listener = (/** @type {Event} */ e) => handler.call(this, e);
      globalThis.addEventListener(type, listener, { capture: true, passive: false });
      this.listeners.push([type, listener]);
    };
    on('focusin', this.focusIn);
    on('focusout', this.focusOut);
    on('mousedown', this.mouseDown);
    on('click', this.click);
    on('pointerdown', this.pointerDown);
    on('keydown', this.keyDown);
    on('beforeinput', this.beforeInput);
    on('input', this.input);
    on('wheel', this.wheel);
  }

  /** @param {any} element @returns {element is HTMLElement} */
  isControl(element) {
    return Boolean(element && element.id && element.closest?.(kControls) && element.matches('input, button, [tabindex], .bar'));
  }

  /** @param {any} element @returns {element is HTMLInputElement} */
  isTextBox(element) {
    return Boolean(element && element.matches?.(kTextBox));
  }

  // What waits for the calculator, and what comes after it waits too.
  /** @param {EarlyAction} action */
  keep(action) {
    this.actions.push(action);
    this.held = true;
  }

  /** @param {FocusEvent} e */
  focusIn(e) {
    if (!this.isControl(e.target)) return;
    this.focusPlaced = true;
    this.actions.push({ kind: 'focus', target: e.target });
    // The box left may have been changed: the values it sets off come first.
    if (this.typed) this.held = true;
  }

  /** @param {FocusEvent} e */
  focusOut(e) {
    if (!this.isControl(e.target) || e.relatedTarget) return;
    this.actions.push({ kind: 'blur', target: e.target });
  }

  /** @param {On<MouseEvent>} e */
  mouseDown(e) {
    const target = e.target;
    if (this.isTextBox(target) && !target.disabled) {
      if (!this.held) return; // the browser places the focus and the caret
      e.preventDefault();
      this.keep({ kind: 'focus', target });
      return;
    }
    // As the page does: no press but a box's moves the focus by itself.
    e.preventDefault();
    if (!target.closest(kControls)) return;
    this.keep({ kind: 'mouse', type: 'mousedown', target, init: mouseInit(e) });
    // The focus shows where the press puts it.
    const control = /** @type {HTMLElement | null} */ (target.closest('label.option')?.querySelector('input') ?? target.closest('button.command:enabled'));
    control?.focus({ preventScroll: true });
  }

  /** @param {On<MouseEvent>} e */
  click(e) {
    const target = e.target;
    if (!target.closest(kControls) || this.isTextBox(target)) return;
    e.preventDefault();
    this.keep({ kind: 'mouse', type: 'click', target, init: mouseInit(e) });
  }

  // A press on an enabled scroll bar: an arrow, the track beside the thumb, or the thumb.
  /** @param {On<PointerEvent>} e */
  pointerDown(e) {
    const bar = /** @type {HTMLElement | null} */ (e.target.closest?.('.bar'));
    if (!bar || e.button !== 0 || bar.getAttribute('aria-disabled') === 'true') return;
    e.preventDefault();
    const arrow = e.target.closest('.arrow');
    /** @type {'arrow' | 'track' | 'thumb'} */
    let part;
    let direction = 0;
    if (arrow) {
      part = 'arrow';
      direction = arrow.classList.contains('up') ? 1 : -1;
    } else {
      const thumb = /** @type {Element} */ (bar.querySelector('.thumb')).getBoundingClientRect();
      if (e.clientX >= thumb.left && e.clientX < thumb.right) part = 'thumb';
      else {
        part = 'track';
        direction = e.clientX < thumb.left ? -1 : 1;
      }
    }
    this.keep({ kind: 'bar', target: bar, part, direction });
    bar.focus({ preventScroll: true });
  }

  /** @param {On<KeyboardEvent>} e */
  keyDown(e) {
    const target = e.target;
    if (e.isComposing) return;
    const { key } = e;
    if (this.held) {
      // Keys go where the focus will be by then, wherever it is now. A phone's keyboard tells
      // its keys only by what they put in: that waits instead.
      if (this.isTextBox(target) && (key === 'Unidentified' || key === 'Process')) return;
      e.preventDefault();
      this.actions.push({ kind: 'key', target: null, init: keyInit(e) });
      return;
    }
    if (!target.closest?.(kControls)) return;
    if (this.isTextBox(target)) {
      if (key === 'Enter') {
        e.preventDefault();
        this.keep({ kind: 'key', target, init: keyInit(e) });
      } else if (key.length === 1 || key === 'Tab') {
        this.actions.push({ kind: 'key', target, init: keyInit(e) });
      }
      return;
    }
    // Tab moves on as the browser does it; Space presses, and the click it makes is kept.
    if (key === 'Tab' || key === ' ') return;
    e.preventDefault();
    this.keep({ kind: 'key', target, init: keyInit(e) });
  }

  /** @param {InputEvent} e */
  beforeInput(e) {
    if (!this.held || !this.isTextBox(e.target)) return;
    e.preventDefault();
    const data = e.data ?? e.dataTransfer?.getData('text/plain') ?? '';
    this.actions.push({ kind: 'type', inputType: e.inputType, data });
  }

  /** @param {Event} e */
  input(e) {
    if (this.held || !this.isTextBox(e.target)) return;
    this.typed = true;
    this.actions.push({ kind: 'input', target: e.target, value: e.target.value });
  }

  /** @param {On<WheelEvent>} e */
  wheel(e) {
    const bar = /** @type {HTMLElement | null} */ (e.target.closest?.('.bar'));
    if (!bar || e.ctrlKey || bar.getAttribute('aria-disabled') === 'true') return;
    e.preventDefault();
    const { deltaX, deltaY, deltaZ, deltaMode, shiftKey, ctrlKey, altKey, metaKey, clientX, clientY } = e;
    this.keep({ kind: 'wheel', target: bar, init: { deltaX, deltaY, deltaZ, deltaMode, shiftKey, ctrlKey, altKey, metaKey, clientX, clientY } });
  }

  // The page takes over: made by the callback, once the focus is out of the windows (the page
  // sees it come back, as the actions have it), it does what was kept, in order.
  /** @param {() => Page} makePage */
  release(makePage) {
    for (const [type, listener] of this.listeners) globalThis.removeEventListener(type, listener, { capture: true });
    this.listeners = [];
    const active = this.document.activeElement;
    if (this.isControl(active)) active.blur();
    const page = makePage();
    for (const action of this.actions) this.replay(page, action);
    this.actions = [];
    return page;
  }

  /** @param {Page} page @param {EarlyAction} action */
  replay(page, action) {
    const doc = this.document;
    const target = /** @type {HTMLElement} */ (action.target ?? doc.activeElement);
    switch (action.kind) {
      case 'focus':
        if (doc.activeElement !== target) target.focus({ preventScroll: true });
        break;
      case 'blur':
        if (doc.activeElement === target) target.blur();
        break;
      case 'input':
        /** @type {HTMLInputElement} */ (target).value = action.value;
        target.dispatchEvent(new Event('input', { bubbles: true }));
        break;
      case 'mouse': {
        // A caption's click is its option's, as the browser passes it on.
        const option = action.type === 'click' && target.closest('label.option');
        const to = option && target.tagName !== 'INPUT' ? option.querySelector('input') : target;
        to?.dispatchEvent(new MouseEvent(action.type, { ...action.init, bubbles: true, cancelable: true, view: /** @type {any} */ (globalThis) }));
        break;
      }
      case 'bar':
        this.replayBar(page, action);
        break;
      case 'wheel':
        target.dispatchEvent(new WheelEvent('wheel', { ...action.init, bubbles: true, cancelable: true }));
        break;
      case 'key':
        this.replayKey(page, target, action);
        break;
      case 'type':
        this.typeInto(target, action.inputType, action.data);
        break;
      default:
        break;
    }
  }

  /** @param {Page} page @param {EarlyAction & { kind: 'bar' }} action */
  replayBar(page, { target, part, direction }) {
    page.focusForInput(target);
    if (target.getAttribute('aria-disabled') === 'true') return;
    const calculator = page.calculator;
    const name = target.id;
    if (part === 'arrow') page.call(() => calculator.arrow(name, direction));
    else if (part === 'track') page.call(() => calculator.track(name, direction));
    else {
      page.call(() => calculator.pressThumb(name));
      page.call(() => calculator.releaseThumb(name));
    }
  }

  // A key the browser had acted on is only passed to the page; a key that waited is acted on
  // as the browser would have, where the page lets it.
  /** @param {Page} page @param {HTMLElement} target @param {EarlyAction & { kind: 'key' }} action */
  replayKey(page, target, { target: original, init }) {
    if (!target || target === this.document.body) return;
    const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
    target.dispatchEvent(event);
    if (original || event.defaultPrevented) return;
    // A Tab the page did not take was one past its window's first or last stop: the browser
    // would have moved the focus out of the window, which a replay leaves alone.
    const key = init.key ?? '';
    if (key === 'Tab') return;
    if (init.ctrlKey || init.metaKey || init.altKey) {
      if (key.toLowerCase() === 'a' && this.isTextBox(target)) target.select();
    } else if (key === 'Backspace') this.typeInto(target, 'deleteContentBackward', '');
    else if (key === 'Delete') this.typeInto(target, 'deleteContentForward', '');
    else if (key.length === 1) this.typeInto(target, 'insertText', key);
  }

  /** @param {HTMLElement} target @param {string} inputType @param {string} data */
  typeInto(target, inputType, data) {
    if (!this.isTextBox(target) || target.readOnly) return;
    if (inputType === 'deleteContentBackward') this.document.execCommand('delete');
    else if (inputType === 'deleteContentForward') this.document.execCommand('forwardDelete');
    else if (data) this.document.execCommand('insertText', false, data);
  }
}
