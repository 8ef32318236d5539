// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A window of the page, its frame: the facts of the window the run time's focus rules need,
// read from the frame's events (the focus entered one of its controls or left for nothing,
// the window activated, Tab, Escape, a press on its background, its close box), and the
// window shown and hidden as the calculator asks. The tyre-size window is a dialog, placed
// beside the main window.

/** @typedef {import('./page.js').Page} Page */
/** @typedef {import('./steerwise').WindowName} WindowName */

export class WindowScreen {
  /** @param {Page} page @param {HTMLElement} frame */
  constructor(page, frame) {
    this.page = page;
    this.frame = frame;
    this.name = /** @type {WindowName} */ (frame.id);
    const client = /** @type {HTMLElement} */ (frame.querySelector('.client'));
    frame.addEventListener('focusin', (e) => this.focusIn(/** @type {Element} */ (e.target)));
    frame.addEventListener('focusout', (e) =>
      this.focusOut(/** @type {Element} */ (e.target), e.relatedTarget),
    );
    frame.addEventListener('keydown', (e) => this.keyDown(e));
    // Presses that take no focus: the window's background, its labels.
    frame.addEventListener('mousedown', (e) => this.mouseDown(e));
    client.addEventListener('click', (e) => {
      // The second press of a double-click belongs to the click already counted.
      if (e.button !== 0 || (e.detail > 0 && e.detail % 2 === 0)) return;
      if (this.isBackground(e, client)) this.page.call((c) => c.formClick(this.name));
    });
    frame.querySelector('.titlebar .close')?.addEventListener('click', () => this.close());
    // A label keeps its click: it neither focuses its box nor counts as the window's.
    for (const label of frame.querySelectorAll('label.unit')) {
      label.addEventListener('click', (e) => {
        e.preventDefault();
        e.stopPropagation();
      });
    }
  }

  /** @param {Element} element */
  focusIn(element) {
    const name = this.page.controlOf(element);
    if (name) this.page.call((c) => c.focusEntered(this.name, name));
  }

  /** @param {Element} element @param {EventTarget | null} next */
  focusOut(element, next) {
    if (!this.page.controlOf(element) || next) return;
    // The focus went to nothing within the page (a phone keyboard's Done), or the browser
    // window lost it: which, is known once the move has settled.
    const doc = this.frame.ownerDocument;
    setTimeout(() => {
      const active = doc.activeElement;
      const nowhere = !active || active === doc.body || active === doc.documentElement;
      if (nowhere && doc.hasFocus()) this.page.call((c) => c.focusLeft(this.name));
    });
  }

  /** @param {KeyboardEvent} e */
  keyDown(e) {
    if (e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === 'Tab') {
      if (!this.page.controlOf(/** @type {Element} */ (e.target))) return;
      // The form's order; past its ends the browser takes the focus on, out of the window.
      if (this.page.call((c) => c.tabPressed(this.name, e.shiftKey))) e.preventDefault();
    } else if (e.key === 'Escape' && !e.shiftKey) {
      // The calculator says whether it closes the window (the tyre-size window's does).
      if (this.page.call((c) => c.escapePressed(this.name))) e.preventDefault();
    }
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
      this.page.focus.forInput(/** @type {HTMLElement} */ (control));
      return;
    }
    // A press on the window that does not have the focus makes it the active one.
    const active = this.page.windowOf(this.frame.ownerDocument.activeElement);
    if (active && active !== this.name) this.page.call((c) => c.activated(this.name));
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

  close() {
    if (!this.frame.hidden) this.page.call((c) => c.closeWindow(this.name));
  }

  show() {
    if (!this.frame.hidden) return;
    this.frame.hidden = false;
    this.place();
  }

  hide() {
    if (this.frame.hidden) return;
    this.frame.hidden = true;
    this.frame.ownerDocument.body.classList.remove('sheet-open');
  }

  // A window of its own stands where the page's layout puts it.
  place() {}
}
