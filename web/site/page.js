// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page as a face of the calculator's windows: it passes the user's actions in as the run
// time's events, reports the facts the run time's focus rules need (the focus entered a
// control or left for nothing, a window activated, Tab pressed, a background clicked, close
// asked, the DOM event done), and shows what the calculator sends. Which control keeps the
// focus, when a box is left, where a Tab lands and what a refusal says are decided behind
// the boundary, once for the page and the desktop. The windows are the page's frames (their
// ids the windows' names), the controls their elements (ids the controls' names).

import { beep } from './beep.js';
import { ButtonFace, CircleFace, LineFace, OptionFace, TextBoxFace } from './controls.js';
import { ScrollBarFace } from './scrollbar.js';

/** @typedef {import('./steerwise').Calculator} Calculator */
/** @typedef {import('./steerwise').Message} Message */
/** @typedef {import('./steerwise').NumberSymbols} NumberSymbols */
/** @typedef {import('./steerwise').WindowName} WindowName */
/** @typedef {import('./steerwise').Shown} Shown */
/** @typedef {{ [K in Shown['kind']]: Extract<Shown, { kind: K }> }} ShownByKind */
/** @typedef {TextBoxFace | ScrollBarFace | OptionFace | ButtonFace | LineFace | CircleFace} Face */

/**
 * Which face shows each kind of control's state: a message goes only to a face of its kind.
 * @type {{ [K in keyof ShownByKind]: new (...args: any[]) => { show(message: ShownByKind[K]): void } }}
 */
const kFaceOf = {
  textbox: TextBoxFace,
  scrollbar: ScrollBarFace,
  option: OptionFace,
  button: ButtonFace,
  line: LineFace,
  circle: CircleFace,
};

const kRefusalTime = 4000; // ms the note on a refused value stays
// ms an answer waits to be said for the next to take its place: a key held down steps a bar
// again and again once its repeat starts (after half a second or so), and only the last
// answer is said.
const kAnswerWait = 700;
// The tyre-size window's places beside the main window, as its classes.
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

// The face of a control's element.
/** @param {Element} el @param {Page} page @returns {Face} */
export function faceOf(el, page) {
  if (el.matches('input[type="text"]'))
    return new TextBoxFace(/** @type {HTMLInputElement} */ (el), page);
  if (el.matches('.bar')) return new ScrollBarFace(/** @type {HTMLElement} */ (el), page);
  if (el.matches('input[type="radio"]'))
    return new OptionFace(/** @type {HTMLInputElement} */ (el), page);
  if (el.matches('button')) return new ButtonFace(/** @type {HTMLButtonElement} */ (el), page);
  return el.matches('line') ? new LineFace(el) : new CircleFace(el);
}

export class Page {
  /** @param {Document} document @param {Calculator} calculator the calculator, or a stand-in until it is ready */
  constructor(document, calculator) {
    this.document = document;
    this.calculator = calculator;
    /** @type {Map<string, Face>} */
    this.controls = new Map();
    this.depth = 0;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.refusalTimer = undefined;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.answerTimer = undefined;
    this.answer = '';
    // A focus given without scrolling the page: the first one.
    this.quietFocus = false;
    /** @type {HTMLElement} */
    this.mainWindow = /** @type {HTMLElement} */ (document.querySelector('.frame:not(.dialog)'));
    this.findControls();
    this.listen();
  }

  findControls() {
    for (const el of this.document.querySelectorAll(
      '.frame input[type="text"], .frame .bar, .frame input[type="radio"], .frame button.command, .frame svg line, .frame svg ellipse',
    )) {
      this.controls.set(el.id, faceOf(el, this));
    }
  }

  // Messages the calculator sent before, such as its start's (written into the page by the
  // build): the faces take their state from them.
  /** @param {Message[]} messages */
  play(messages) {
    for (const message of messages) this.receive(message);
  }

  /** @param {NumberSymbols} symbols */
  start(symbols) {
    this.call(() => this.calculator.start(symbols, (message) => this.receive(message)));
  }

  // The main window shows with the focus in the first control of its tab order.
  focusFirst() {
    this.quietFocus = true;
    try {
      this.call(() => this.calculator.activated(this.windowName(this.mainWindow)));
    } finally {
      this.quietFocus = false;
    }
  }

  // ---- Calls into the calculator ---------------------------------------------------------

  /**
   * Every call goes through here: once the outermost call has returned, the DOM event is done
   * as far as the calculator is concerned, and the run time delivers what waited for that.
   * @template T
   * @param {() => T} action
   * @returns {T}
   */
  call(action) {
    ++this.depth;
    try {
      return action();
    } finally {
      if (this.depth === 1) {
        try {
          this.calculator.eventReturned();
        } finally {
          --this.depth;
        }
      } else {
        --this.depth;
      }
    }
  }

  /** @param {Message} message @returns {boolean | void} */
  receive(message) {
    switch (message.kind) {
      case 'textbox':
      case 'scrollbar':
      case 'option':
      case 'button':
      case 'line':
      case 'circle':
        this.show(message.kind, message);
        break;
      case 'focus':
        return this.focus(message.control, message.by);
      case 'selectAll':
        this.selectAll(message.control);
        break;
      case 'show':
        this.showWindow(message.window);
        break;
      case 'hide':
      case 'drop':
        this.hideWindow(message.window);
        break;
      case 'beep':
        beep();
        break;
      case 'refused':
        this.tellRefusal(message.window, message.control, message.text);
        break;
      case 'description':
        this.byId(`${message.window}-description`).textContent = message.text;
        break;
      case 'announced':
        this.tellAnswer(message.text);
        break;
      default:
        break;
    }
  }

  /**
   * @template {keyof ShownByKind} K
   * @param {K} kind @param {ShownByKind[K]} message
   */
  show(kind, message) {
    const face = this.controls.get(message.control);
    if (face instanceof kFaceOf[kind]) face.show(message);
  }

  /** @param {string} id @returns {HTMLElement} */
  byId(id) {
    return /** @type {HTMLElement} */ (this.document.getElementById(id));
  }

  // ---- Windows and their controls --------------------------------------------------------

  /** @param {Element} frame @returns {WindowName} */
  windowName(frame) {
    return /** @type {WindowName} */ (frame.id);
  }

  /** @param {Element | null} element @returns {WindowName | null} */
  windowOf(element) {
    const frame = element?.closest('.frame');
    return frame ? this.windowName(frame) : null;
  }

  /** @param {Element | null} element @returns {string | null} */
  controlOf(element) {
    return element && element.id && this.controls.has(element.id) ? element.id : null;
  }

  listen() {
    const doc = this.document;
    doc.addEventListener('focusin', (e) => this.focusIn(/** @type {Element} */ (e.target)));
    doc.addEventListener('focusout', (e) =>
      this.focusOut(/** @type {Element} */ (e.target), e.relatedTarget),
    );
    doc.addEventListener('keydown', (e) => this.keyDown(e));

    // Presses that take no focus: a window's background, its labels, the page around.
    doc.addEventListener('mousedown', (e) => this.mouseDown(e));
    for (const frame of doc.querySelectorAll('.frame')) {
      const client = /** @type {HTMLElement} */ (frame.querySelector('.client'));
      client.addEventListener('click', (e) => {
        // The second press of a double-click belongs to the click already counted.
        if (e.button !== 0 || (e.detail > 0 && e.detail % 2 === 0)) return;
        if (this.isBackground(e, client))
          this.call(() => this.calculator.formClick(this.windowName(frame)));
      });
      frame
        .querySelector('.titlebar .close')
        ?.addEventListener('click', () => this.closeWindow(frame));
    }
    // A label keeps its click: it neither focuses its box nor counts as the window's.
    for (const label of doc.querySelectorAll('label.unit')) {
      label.addEventListener('click', (e) => {
        e.preventDefault();
        e.stopPropagation();
      });
    }
    // Escape: the calculator says whether it closes the window (the tyre-size window's does).
    for (const frame of doc.querySelectorAll('.frame')) {
      frame.addEventListener('keydown', (e) => {
        const key = /** @type {KeyboardEvent} */ (e);
        if (
          key.key !== 'Escape' ||
          key.defaultPrevented ||
          key.ctrlKey ||
          key.altKey ||
          key.metaKey ||
          key.shiftKey
        )
          return;
        if (this.call(() => this.calculator.escapePressed(this.windowName(frame))))
          e.preventDefault();
      });
    }
    addEventListener('resize', () => {
      for (const dialog of doc.querySelectorAll('.frame.dialog'))
        this.placeDialog(/** @type {HTMLElement} */ (dialog));
    });
  }

  /** @param {MouseEvent} e @param {HTMLElement} client */
  isBackground(e, client) {
    const target = /** @type {Element} */ (e.target);
    // A disabled button lets presses through (a browser would blur the focused box for a
    // press on it), yet it takes them, doing nothing, as on the desktop.
    for (const button of client.querySelectorAll('button.command:disabled')) {
      const r = button.getBoundingClientRect();
      if (e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom)
        return false;
    }
    if (target === client || target.closest('svg')) return true;
    // A disabled scroll bar takes no input: a press on it is a press on the window.
    const bar = target.closest('.bar');
    return Boolean(bar && bar.getAttribute('aria-disabled') === 'true');
  }

  /** @param {MouseEvent} e */
  mouseDown(e) {
    const target = /** @type {Element} */ (e.target);
    // A box takes the focus (and places its caret) as the browser does it.
    if (target.closest('input[type="text"]')) return;
    e.preventDefault();
    // Option buttons (their captions too) and command buttons take the focus as they are
    // pressed, in every browser, so that a box left for them is taken in before their click.
    const control =
      target.closest('label.option')?.querySelector('input') ??
      target.closest('button.command:enabled');
    if (control) {
      this.focusForInput(/** @type {HTMLElement} */ (control));
      return;
    }
    const window = this.windowOf(target);
    // A press on the window that does not have the focus makes it the active one.
    const active = this.windowOf(this.document.activeElement);
    if (window && active && active !== window) this.call(() => this.calculator.activated(window));
  }

  /** @param {KeyboardEvent} e */
  keyDown(e) {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey || e.defaultPrevented) return;
    const target = /** @type {Element} */ (e.target);
    const window = this.controlOf(target) && this.windowOf(target);
    if (!window) return;
    // The form's order; past its ends the browser takes the focus on, out of the window.
    if (this.call(() => this.calculator.tabPressed(window, e.shiftKey))) e.preventDefault();
  }

  /** @param {Element} element */
  focusIn(element) {
    const name = this.controlOf(element);
    const window = name && this.windowOf(element);
    if (name && window) this.call(() => this.calculator.focusEntered(window, name));
  }

  /** @param {Element} element @param {EventTarget | null} next */
  focusOut(element, next) {
    const name = this.controlOf(element);
    const window = name && this.windowOf(element);
    if (!window || next) return;
    // The focus went to nothing within the page (a phone keyboard's Done), or the browser
    // window lost it: which, is known once the move has settled.
    setTimeout(() => {
      const active = this.document.activeElement;
      const nowhere =
        !active || active === this.document.body || active === this.document.documentElement;
      if (nowhere && this.document.hasFocus()) this.call(() => this.calculator.focusLeft(window));
    });
  }

  /**
   * The run time gives a control the focus; a hidden window cannot take it now.
   * @param {string} name @param {'tab' | 'backtab' | 'code'} by
   */
  focus(name, by) {
    const face = this.controls.get(name);
    if (!face) return false;
    const el = /** @type {HTMLElement} */ (face.element);
    if (/** @type {HTMLElement} */ (el.closest('.frame')).hidden) return false;
    el.focus({ preventScroll: true });
    if (by !== 'code' && face instanceof TextBoxFace) face.element.select();
    if (!this.quietFocus) this.reveal(el);
    return this.document.activeElement === el;
  }

  // The focused control scrolled into sight (below the side view, where the style sheet's
  // scroll padding keeps one over the rows) by the page itself, at once: a browser may scroll
  // for a focus later (WebKit a task or a frame on), when a pointer may be aimed or pressed
  // already, and the press would land on whatever moved under it.
  /** @param {HTMLElement} el */
  reveal(el) {
    const target = el.closest('label') ?? el;
    target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    // Below the side view, where the engine leaves the scroll padding out (WebKit).
    const padding = getComputedStyle(this.document.documentElement).scrollPaddingTop;
    const under = (parseFloat(padding) || 0) - target.getBoundingClientRect().top;
    if (under > 0) scrollBy(0, -under);
  }

  // Before a bar acts on a press or the wheel, it takes the focus, as a click gives it.
  /** @param {HTMLElement} element */
  focusForInput(element) {
    if (this.document.activeElement !== element) element.focus({ preventScroll: true });
  }

  /** @param {string} name */
  selectAll(name) {
    const face = this.controls.get(name);
    if (face instanceof TextBoxFace && this.document.activeElement === face.element)
      face.element.select();
  }

  // ---- The dialog --------------------------------------------------------------------------

  /** @param {WindowName} window */
  showWindow(window) {
    const frame = this.byId(window);
    if (frame.hidden) {
      frame.hidden = false;
      this.placeDialog(frame);
    }
  }

  /** @param {WindowName} window */
  hideWindow(window) {
    const frame = this.byId(window);
    if (frame.hidden) return;
    frame.hidden = true;
    this.document.body.classList.remove('sheet-open');
  }

  /** @param {Element} frame */
  closeWindow(frame) {
    if (/** @type {HTMLElement} */ (frame).hidden) return;
    this.call(() => this.calculator.closeWindow(this.windowName(frame)));
  }

  // Where the calculator's rule puts it (right, left or below the main window where it fits
  // the page's width and height, else over the side view where that is clear of the
  // controls), and scrolled into sight; where the rule finds no room, below, the page growing
  // to hold it. Under a finger or on a narrow screen the style sheet makes it a sheet over
  // the bottom of the page instead.
  /** @param {HTMLElement} dialog */
  placeDialog(dialog) {
    if (dialog.hidden || !dialog.classList.contains('dialog')) return;
    dialog.classList.remove(...kPlaces);
    const sheet = getComputedStyle(dialog).position === 'fixed';
    this.document.body.classList.toggle('sheet-open', sheet);
    const view = this.document.documentElement;
    if (sheet) {
      this.document.body.style.setProperty('--sheet-height', `${dialog.offsetHeight}px`);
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
    const place = this.calculator.placeDialog(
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

  // ---- The answer, said ------------------------------------------------------------------

  // Written into a polite status region, which a screen reader says without moving the
  // focus; emptied at once, so that the same words written again are said again.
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

  // ---- A refused value -------------------------------------------------------------------

  /** @param {WindowName} window @param {string} box @param {string} words */
  tellRefusal(window, box, words) {
    const note = this.byId(`${window}-refusal`);
    const face = box ? this.controls.get(box) : undefined;
    // A status region is said again only where its text changed: the same words a second
    // time end in a no-break space, which shows nothing and is said as nothing.
    note.textContent = note.textContent === words ? `${words}\u00a0` : words;
    if (face) {
      const el = /** @type {HTMLElement} */ (face.element);
      const client = /** @type {HTMLElement} */ (this.byId(window).querySelector('.client'));
      const left = Math.max(0, Math.min(el.offsetLeft, client.clientWidth - note.offsetWidth - 2));
      note.style.left = `${left}px`;
      note.style.top = `${el.offsetTop + el.offsetHeight + 2}px`;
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
