// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page as the forms run time the calculator's windows expect: it passes the user's actions
// in as the run time's events, shows what the calculator sends, and keeps the run time's
// rules that belong to a toolkit:
//  - each window keeps its own focused control; a box is left (its lost-focus event) when the
//    focus passes to another control of its window, or to nothing within the page, never when
//    it moves into the other window or the browser window loses it;
//  - a Tab the calculator sends moves the focus once the running call has returned, to the
//    control the calculator names;
//  - a click on a window's bare background is the window's click and takes no focus; a click
//    on the page around the windows leaves the focus where it is.

import { beep } from './beep.js';
import { ButtonFace, CircleFace, LineFace, OptionFace, TextBoxFace } from './controls.js';
import { ScrollBarFace } from './scrollbar.js';

const kRefusalTime = 4000; // ms the note on a refused value stays

const kRefusals = {
  fmGeo: 'Not a number: the values stay as they were.',
  fmTire: 'Not a tyre size: each figure must be a number above zero.',
};

export class Page {
  constructor(document, calculator) {
    this.document = document;
    this.calculator = calculator;
    this.controls = new Map();
    this.focused = { fmGeo: null, fmTire: null };
    this.depth = 0;
    this.tabs = [];
    this.flushing = false;
    this.refusal = null;
    this.refusalTimer = null;
    this.tireExists = false;

    this.windows = {
      fmGeo: document.getElementById('fmGeo'),
      fmTire: document.getElementById('fmTire'),
    };
    this.clients = {
      fmGeo: document.getElementById('fmGeo-client'),
      fmTire: document.getElementById('fmTire-client'),
    };
    this.findControls();
    this.listen();
  }

  findControls() {
    const add = (face) => this.controls.set(face.name ?? face.element.id, face);
    for (const el of this.document.querySelectorAll('input[type="text"]')) add(new TextBoxFace(el, this));
    for (const el of this.document.querySelectorAll('.bar')) add(new ScrollBarFace(el, this));
    for (const el of this.document.querySelectorAll('input[type="radio"]')) add(new OptionFace(el, this));
    for (const el of this.document.querySelectorAll('button.command')) add(new ButtonFace(el, this));
    for (const el of this.document.querySelectorAll('#diagram line')) add(new LineFace(el));
    for (const el of this.document.querySelectorAll('#diagram ellipse')) add(new CircleFace(el));
  }

  start(symbols) {
    this.call(() => this.calculator.start(symbols, (message) => this.receive(message)));
  }

  // The window shows with the focus in the first control of its tab order.
  focusFirst() {
    const first = this.calculator.tabTarget('fmGeo', '', false);
    if (first) this.controls.get(first).element.focus({ preventScroll: true });
  }

  // ---- Calls into the calculator ---------------------------------------------------------

  // Every call goes through here: once the outermost call has returned, the Tabs it sent
  // move the focus, and a refused value is told.
  call(action) {
    ++this.depth;
    try {
      return action();
    } finally {
      if (--this.depth === 0) this.afterCall();
    }
  }

  afterCall() {
    if (this.flushing) return;
    this.flushing = true;
    try {
      while (this.tabs.length) {
        const window = this.tabs.shift();
        const target = this.calculator.tabTarget(window, this.focused[window] ?? '', false);
        if (target) this.focusControl(target, { selectText: true });
      }
      if (this.refusal) this.tellRefusal();
    } finally {
      this.flushing = false;
    }
  }

  receive(message) {
    switch (message.kind) {
      case 'textbox':
      case 'scrollbar':
      case 'option':
      case 'button':
      case 'line':
      case 'circle':
        this.controls.get(message.control)?.show(message);
        break;
      case 'tab':
        this.tabs.push(message.window);
        break;
      case 'beep':
        beep();
        this.refusal = { window: message.window, box: this.refusal?.box ?? this.leaving ?? null };
        break;
      case 'focus':
        this.requestFocus(message.control);
        break;
      case 'selectAll':
        this.selectAll(message.control);
        break;
      case 'showTire':
        this.showTire();
        break;
      case 'hideTire':
        this.hideTire();
        break;
      case 'description':
        this.document.getElementById('fmGeo-description').textContent = message.text;
        break;
      default:
        break;
    }
  }

  // ---- Focus -----------------------------------------------------------------------------

  windowOf(element) {
    if (this.windows.fmTire.contains(element)) return 'fmTire';
    if (this.windows.fmGeo.contains(element)) return 'fmGeo';
    return null;
  }

  controlOf(element) {
    return element && element.id && this.controls.has(element.id) ? element.id : null;
  }

  isTextBox(name) {
    return this.controls.get(name) instanceof TextBoxFace;
  }

  listen() {
    const doc = this.document;
    doc.addEventListener('focusin', (e) => this.focusIn(e.target));
    doc.addEventListener('focusout', (e) => this.focusOut(e.target, e.relatedTarget));

    // Presses that take no focus: a window's background, its labels, the page around.
    doc.addEventListener('mousedown', (e) => this.mouseDown(e));
    this.clients.fmGeo.addEventListener('click', (e) => {
      // The second press of a double-click belongs to the click already counted.
      if (e.button !== 0 || (e.detail > 0 && e.detail % 2 === 0)) return;
      if (this.isBackground(e)) this.call(() => this.calculator.formClick('fmGeo'));
    });
    // A label keeps its click: it neither focuses its box nor counts as the window's.
    for (const label of doc.querySelectorAll('label.unit')) {
      label.addEventListener('click', (e) => {
        e.preventDefault();
        e.stopPropagation();
      });
    }

    const close = doc.getElementById('fmTire-close');
    close.addEventListener('click', () => this.closeTire());
    this.windows.fmTire.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        this.closeTire();
      }
    });
    addEventListener('resize', () => this.placeTire());
  }

  isBackground(e) {
    const target = e.target;
    // A disabled button lets presses through (a browser would blur the focused box for a
    // press on it), yet it takes them, doing nothing, as on the desktop.
    for (const button of this.clients.fmGeo.querySelectorAll('button.command:disabled')) {
      const r = button.getBoundingClientRect();
      if (e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom) return false;
    }
    const client = this.clients.fmGeo;
    if (target === client || target.closest('#diagram')) return true;
    // A disabled scroll bar takes no input: a press on it is a press on the window.
    const bar = target.closest('.bar');
    return Boolean(bar && bar.getAttribute('aria-disabled') === 'true');
  }

  mouseDown(e) {
    const target = e.target;
    // A box takes the focus (and places its caret) as the browser does it.
    if (target.closest('input[type="text"]')) return;
    e.preventDefault();
    // Option buttons (their captions too) and command buttons take the focus as they are
    // pressed, in every browser, so that a box left for them is taken in before their click.
    const control = target.closest('label.option')?.querySelector('input') ?? target.closest('button.command:enabled');
    if (control) {
      this.focusForInput(control);
      return;
    }
    const window = this.windowOf(target);
    // A press on the window that does not have the focus makes it the active one.
    const active = this.windowOf(this.document.activeElement);
    if (window && active && active !== window) this.activate(window);
  }

  focusIn(element) {
    const name = this.controlOf(element);
    const window = name && this.windowOf(element);
    if (!window) return;
    const previous = this.focused[window];
    this.focused[window] = name;
    if (previous && previous !== name && this.isTextBox(previous)) this.leave(previous);
  }

  focusOut(element, next) {
    const name = this.controlOf(element);
    const window = name && this.windowOf(element);
    if (!window || next) return;
    // The focus went to nothing within the page (a phone keyboard's Done), or the browser
    // window lost it: which, is known once the move has settled.
    setTimeout(() => {
      const active = this.document.activeElement;
      const nowhere = !active || active === this.document.body || active === this.document.documentElement;
      if (!nowhere || !this.document.hasFocus() || this.focused[window] !== name) return;
      this.focused[window] = null;
      if (this.isTextBox(name)) this.leave(name);
    });
  }

  leave(box) {
    const outer = this.leaving;
    this.leaving = box;
    try {
      this.call(() => this.calculator.lostFocus(box));
    } finally {
      this.leaving = outer;
    }
  }

  focusControl(name, { selectText = false } = {}) {
    const face = this.controls.get(name);
    if (!face) return;
    face.element.focus();
    if (selectText && face instanceof TextBoxFace) face.element.select();
  }

  // Before a bar acts on a press or the wheel, it takes the focus, as a click gives it.
  focusForInput(element) {
    if (this.document.activeElement !== element) element.focus({ preventScroll: true });
  }

  // The calculator gives a control the focus; a hidden window keeps it for when it shows.
  requestFocus(name) {
    const face = this.controls.get(name);
    if (!face) return;
    const window = this.windowOf(face.element);
    if (window === 'fmTire' && this.windows.fmTire.hidden) {
      this.focused.fmTire = name;
      return;
    }
    this.focusControl(name);
  }

  selectAll(name) {
    const face = this.controls.get(name);
    if (!(face instanceof TextBoxFace)) return;
    if (this.document.activeElement === face.element) face.element.select();
    // A refused size: the note goes by the box that holds the fault.
    if (this.refusal) this.refusal.box = name;
  }

  // A window becomes the active one: the focus goes back to its own focused control, or,
  // where that cannot take it now, to the next that can.
  activate(window) {
    let name = this.focused[window];
    const face = name && this.controls.get(name);
    const usable = face && !face.element.disabled && face.element.getAttribute('aria-disabled') !== 'true';
    if (!usable) name = this.calculator.tabTarget(window, name ?? '', false);
    if (name) this.focusControl(name);
  }

  // ---- The tyre-size window ----------------------------------------------------------------

  showTire() {
    const dialog = this.windows.fmTire;
    if (!this.tireExists) {
      this.tireExists = true;
      this.focused.fmTire ??= 'Text1';
    }
    if (dialog.hidden) {
      dialog.hidden = false;
      this.placeTire();
    }
    this.activate('fmTire');
  }

  hideTire() {
    const dialog = this.windows.fmTire;
    if (dialog.hidden) return;
    const hadFocus = dialog.contains(this.document.activeElement);
    dialog.hidden = true;
    this.document.body.classList.remove('sheet-open');
    if (hadFocus) this.activate('fmGeo');
  }

  closeTire() {
    if (this.windows.fmTire.hidden) return;
    this.hideTire();
    this.call(() => this.calculator.closeTire());
    this.tireExists = false;
    this.focused.fmTire = null;
    for (const name of ['Text1', 'Text2', 'Text3']) this.controls.get(name).show({ text: '', locked: false });
  }

  // Beside the main window, on the right where the page has room, else on the left, else
  // over the diagram, clear of the controls; on a narrow screen, a sheet over the page.
  placeTire() {
    const dialog = this.windows.fmTire;
    if (dialog.hidden) return;
    const main = this.windows.fmGeo.getBoundingClientRect();
    const width = dialog.offsetWidth;
    const room = this.document.documentElement.clientWidth;
    dialog.classList.remove('right', 'left', 'over-diagram');
    if (main.right + 8 + width <= room) dialog.classList.add('right');
    else if (main.left - 8 - width >= 0) dialog.classList.add('left');
    else dialog.classList.add('over-diagram');
    const sheet = getComputedStyle(dialog).position === 'fixed';
    this.document.body.classList.toggle('sheet-open', sheet);
    if (sheet) this.document.body.style.setProperty('--sheet-height', `${dialog.offsetHeight}px`);
  }

  // ---- A refused value -------------------------------------------------------------------

  tellRefusal() {
    const { window, box } = this.refusal;
    this.refusal = null;
    const note = this.document.getElementById(`${window}-refusal`);
    const face = box && this.controls.get(box);
    note.textContent = kRefusals[window];
    if (face) {
      const el = face.element;
      const client = this.clients[window];
      const left = Math.max(0, Math.min(el.offsetLeft, client.clientWidth - note.offsetWidth - 2));
      note.style.left = `${left}px`;
      note.style.top = `${el.offsetTop + el.offsetHeight + 2}px`;
    }
    clearTimeout(this.refusalTimer);
    this.refusalTimer = setTimeout(() => this.clearRefusal(), kRefusalTime);
  }

  clearRefusal() {
    clearTimeout(this.refusalTimer);
    for (const window of ['fmGeo', 'fmTire']) {
      const note = this.document.getElementById(`${window}-refusal`);
      if (note.textContent) note.textContent = '';
    }
  }
}
