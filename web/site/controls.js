// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's elements as the windows' controls: each turns its element's events into the
// forms run time's events and shows the state the calculator sends.

/** @typedef {import('./page.js').Page} Page */
/** @typedef {import('./steerwise').Shown} Shown */
/** @template K @typedef {Extract<Shown, {kind: K}>} ShownAs */

export class TextBoxFace {
  /** @type {CanvasRenderingContext2D | null | undefined} */
  static measure;

  /** @param {HTMLInputElement} element @param {Page} page */
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    this.fit = element.classList.contains('size');
    // The box's width when its text was last fitted; 0 where it was not laid out.
    this.fittedWidth = 0;
    element.addEventListener('input', () => {
      this.page.call(() => this.page.calculator.edited(this.name, element.value));
      this.page.announcer.clearRefusal();
      if (this.fit) this.fitText();
    });
    element.addEventListener('keydown', (e) => this.keyDown(e));
  }

  /** @param {ShownAs<'textbox'>} shown */
  show({ text, locked }) {
    const el = this.element;
    const changed = el.value !== text;
    // Until the calculator has started, the start's text is the box's default: the browser
    // shows it only where the user has not typed, and a typed text keeps its caret.
    if (this.page.starting) {
      if (el.defaultValue !== text) el.defaultValue = text;
    } else if (changed) el.value = text;
    // The lock said as ARIA too: Chromium tells a screen reader that the state changed only
    // when the ARIA attribute does. Written only when it changes, as every state here: a
    // drag step refreshes every box, and a write of the same state still restyles it.
    if (el.readOnly !== locked) el.readOnly = locked;
    if (el.hasAttribute('aria-readonly') !== locked) {
      if (locked) el.setAttribute('aria-readonly', 'true');
      else el.removeAttribute('aria-readonly');
    }
    if (this.fit && (changed || !this.fittedWidth)) this.fitText();
  }

  // Every character key reaches the box's key handler before it takes effect; Enter is 13.
  /** @param {KeyboardEvent} e */
  keyDown(e) {
    if (e.isComposing || e.ctrlKey || e.altKey || e.metaKey) return;
    let code;
    if (e.key === 'Enter') code = 13;
    else if (e.key.length === 1) code = e.key.charCodeAt(0);
    else return;
    const left = this.page.call(() => this.page.calculator.keyPress(this.name, code));
    // In the main window Enter moves on by the Tab its handler sends, and by nothing else; a
    // dialog's boxes leave Enter to the browser.
    if (left === 0 || (e.key === 'Enter' && !this.element.closest('.dialog'))) e.preventDefault();
  }

  // The tyre size's boxes are narrow for their large type: where the text is wider than the
  // box, the type shrinks until all of it shows, down to the tables' smallest size (the
  // style sheet's --type-smallest).
  fitText() {
    const el = this.element;
    el.style.fontSize = '';
    const largest = parseFloat(getComputedStyle(el).fontSize);
    const smallest = parseFloat(getComputedStyle(el).getPropertyValue('--type-smallest')) || 12;
    const room = el.clientWidth - 2;
    // Fitted while its window was hidden: fitted again once a show finds it laid out.
    this.fittedWidth = el.clientWidth;
    const context = (TextBoxFace.measure ??= document.createElement('canvas').getContext('2d'));
    if (!context) return;
    const style = getComputedStyle(el);
    let size = largest;
    for (; size > smallest; --size) {
      context.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
      if (context.measureText(el.value).width + 1 <= room) break;
    }
    if (size !== largest) el.style.fontSize = `${size}px`;
  }
}

export class OptionFace {
  /** @param {HTMLInputElement} element @param {Page} page */
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    element.addEventListener('click', (e) => {
      // The calculator decides what is selected; the element shows what it says.
      this.page.call(() => this.page.calculator.click(this.name));
      e.stopPropagation();
    });
    // The caption is part of the button: a click or tap on it is the button's click. A
    // browser passes a label's click on to its button only as it sees fit (Chromium not while
    // text is selected on the page), so the page does it, and the label does nothing itself.
    element.closest('label')?.addEventListener('click', (e) => {
      if (e.target === element) return;
      e.preventDefault();
      e.stopPropagation();
      this.page.call(() => this.page.calculator.click(this.name));
    });
    element.addEventListener('keydown', (e) => this.keyDown(e));
  }

  /** @param {ShownAs<'option'>} shown */
  show({ selected, enabled }) {
    if (this.element.checked !== selected) this.element.checked = selected;
    if (this.element.disabled !== !enabled) this.element.disabled = !enabled;
  }

  /** @param {KeyboardEvent} e */
  keyDown(e) {
    /** @type {Record<string, number>} */
    const steps = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };
    const direction = steps[e.key];
    if (!direction || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    // The calculator selects the next button and gives it the focus.
    this.page.call(() => this.page.calculator.optionArrow(this.name, direction));
  }
}

export class ButtonFace {
  /** @param {HTMLButtonElement} element @param {Page} page */
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    element.addEventListener('click', (e) => {
      e.stopPropagation();
      this.page.call(() => this.page.calculator.click(this.name));
    });
    // Neither window has a default button: Enter does not press one. The arrow keys move the
    // focus on a command button as on the desktop's: down or right to the next control of
    // its window, up or left to the one before, in Tab order and wrapping round.
    element.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') e.preventDefault();
      /** @type {Record<string, boolean>} */
      const steps = { ArrowUp: true, ArrowLeft: true, ArrowDown: false, ArrowRight: false };
      const backwards = steps[e.key];
      const window = this.page.windowOf(element);
      if (backwards === undefined || !window || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey)
        return;
      e.preventDefault();
      this.page.call(() => this.page.calculator.stepFocus(window, backwards));
    });
  }

  /** @param {ShownAs<'button'>} shown */
  show({ enabled }) {
    if (this.element.disabled !== !enabled) this.element.disabled = !enabled;
  }
}

// A coordinate is written only when it moves: each write has the drawing laid out again.
/** @param {Element} element @param {string} name @param {number} value */
function setIfNew(element, name, value) {
  const text = String(value);
  if (element.getAttribute(name) !== text) element.setAttribute(name, text);
}

export class LineFace {
  /** @param {Element} element */
  constructor(element) {
    this.element = element;
  }

  /** @param {ShownAs<'line'>} line */
  show(line) {
    for (const name of /** @type {const} */ (['x1', 'y1', 'x2', 'y2']))
      setIfNew(this.element, name, line[name]);
  }
}

// A circle shape: the ellipse, in the diagram's units, that the calculator fitted to its box
// (forms' fitCircle), each coordinate written only when it moves.
export class CircleFace {
  /** @param {Element} element */
  constructor(element) {
    this.element = element;
  }

  /** @param {ShownAs<'circle'>} circle */
  show(circle) {
    for (const name of /** @type {const} */ (['cx', 'cy', 'rx', 'ry']))
      setIfNew(this.element, name, circle[name]);
  }
}
