// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A horizontal scroll bar drawn by the page, as the desktop's bar behaves: two arrows (the
// small step, repeating while held), the track beside the thumb (the large step, repeating
// until the thumb reaches the pointer), a thumb that drags (a scroll event at each new place,
// a change where it is let go somewhere new), the keyboard and the wheel. An enabled bar takes
// the focus before any of these acts, so that a box left with a typed value takes it in
// first. A disabled bar takes no focus and no input: a press on it is a press on the window.
// A screen reader meets it as a slider, its value said with its unit: a screen reader gives
// a slider's keys to it, where it would take a scroll bar's for its own reading.

const kRepeatDelay = 500; // ms before a held arrow or track repeats
const kRepeatInterval = 50;

import { kMeasured, kPixels, thumbGeometry, valueFromPosition } from './thumb.js';
import { WheelSteps } from './wheelsteps.js';

/** @typedef {import('./page.js').Page} Page */
/** @typedef {import('./thumb.js').BarState} BarState */
/** @typedef {import('./thumb.js').ThumbLengths} ThumbLengths */

export class ScrollBarFace {
  /** @param {HTMLElement} element @param {Page} page @param {ThumbLengths} [lengths] */
  constructor(element, page, lengths = kMeasured) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    this.track = /** @type {HTMLElement} */ (element.querySelector('.track'));
    this.thumb = /** @type {HTMLElement} */ (element.querySelector('.thumb'));
    this.arrows = element.querySelectorAll('.arrow');
    /** @type {BarState} */
    this.state = {
      kind: 'scrollbar',
      control: element.id,
      value: Number(element.getAttribute('aria-valuenow')),
      min: Number(element.getAttribute('aria-valuemin')),
      max: Number(element.getAttribute('aria-valuemax')),
      smallChange: 1,
      largeChange: 1,
      enabled: true,
      valueText: element.getAttribute('aria-valuetext') ?? '',
    };
    /** @type {ReturnType<typeof setTimeout> | null} */
    this.repeat = null;
    /** @type {{offset: number, pointerId: number} | null} */
    this.drag = null;
    /** @type {Element | null} */
    this.pressed = null;
    /** @type {{width: string, left: string} | undefined} */
    this.placed = undefined;
    this.pointerX = 0;
    this.wheelSteps = new WheelSteps();
    // The track's length and the bar's height, as the layout last gave them: kept, so that
    // showing a new value writes to the page without reading its layout back.
    this.trackLength = 0;
    this.height = 0;
    this.lengths = lengths;

    element.addEventListener('pointerdown', (e) => this.pointerDown(e));
    element.addEventListener('pointermove', (e) => this.pointerMove(e));
    element.addEventListener('pointerup', (e) => this.pointerUp(e));
    element.addEventListener('pointercancel', (e) => this.pointerUp(e));
    element.addEventListener('lostpointercapture', (e) => this.pointerUp(e));
    element.addEventListener('keydown', (e) => this.keyDown(e));
    element.addEventListener('wheel', (e) => this.wheel(e), { passive: false });
    // The track's length changes with the layout: the thumb follows.
    if (lengths.measures) {
      new ResizeObserver(() => {
        this.trackLength = Math.round(this.track.clientWidth);
        this.height = this.element.clientHeight;
        this.placeThumb();
      }).observe(this.track);
    }
  }

  get calculator() {
    return this.page.calculator;
  }

  // Only what changed is written: a refresh sends every bar it moves, and a write of the same
  // value would still have the page restyle the bar.
  /** @param {BarState} state */
  show(state) {
    const was = this.state;
    this.state = state;
    const el = this.element;
    /** @param {string} name @param {string} value */
    const set = (name, value) => {
      if (el.getAttribute(name) !== value) el.setAttribute(name, value);
    };
    set('aria-valuenow', String(state.value));
    set('aria-valuetext', state.valueText);
    set('aria-valuemin', String(state.min));
    set('aria-valuemax', String(state.max));
    set('aria-disabled', state.enabled ? 'false' : 'true');
    if (state.enabled) set('tabindex', '0');
    else if (el.hasAttribute('tabindex')) el.removeAttribute('tabindex');
    if (was.enabled && !state.enabled) this.stop();
    this.placeThumb();
  }

  // The thumb's length and place in the track as measured, in pixels.
  geometry() {
    return thumbGeometry(this.state, this.trackLength, this.height, kPixels);
  }

  placeThumb() {
    const place = this.lengths.place(this.state, this.trackLength, this.height);
    if (!place) return; // not laid out yet: placed once it is
    if (this.placed?.width === place.width && this.placed?.left === place.left) return;
    this.placed = place;
    this.thumb.style.width = place.width;
    this.thumb.style.transform = `translateX(${place.left})`;
  }

  // ---- Pointer -------------------------------------------------------------------------

  /** @param {PointerEvent} e */
  pointerDown(e) {
    if (e.button !== 0 || !this.state.enabled) return; // a disabled bar: the window's
    e.preventDefault();
    e.stopPropagation();
    this.page.focus.forInput(this.element);
    if (!this.state.enabled) return; // the box just left may have made this the unknown
    this.element.setPointerCapture(e.pointerId);
    const arrow = /** @type {Element} */ (e.target).closest('.arrow');
    if (arrow) {
      const direction = arrow.classList.contains('up') ? 1 : -1;
      arrow.classList.add('pressed');
      this.pressed = arrow;
      this.page.call(() => this.calculator.arrow(this.name, direction));
      this.startRepeat(() => this.calculator.arrow(this.name, direction));
      return;
    }
    const g = this.geometry();
    const x = this.trackX(e);
    if (x >= g.left && x < g.left + g.thumb) {
      this.drag = { offset: x - g.left, pointerId: e.pointerId };
      this.thumb.classList.add('pressed');
      this.page.call(() => this.calculator.pressThumb(this.name));
      return;
    }
    const direction = x < g.left ? -1 : 1;
    this.pointerX = x;
    this.page.call(() => this.calculator.track(this.name, direction));
    this.startRepeat(() => {
      // Paging stops once the thumb has reached the pointer.
      const now = this.geometry();
      const reached =
        direction < 0 ? this.pointerX >= now.left : this.pointerX < now.left + now.thumb;
      if (reached) return false;
      this.calculator.track(this.name, direction);
      return true;
    });
  }

  /** @param {PointerEvent} e */
  pointerMove(e) {
    if (this.drag && e.pointerId === this.drag.pointerId) {
      const g = this.geometry();
      const { min, max } = this.state;
      const value = valueFromPosition(min, max, this.trackX(e) - this.drag.offset, g.span);
      if (value !== this.state.value)
        this.page.call(() => this.calculator.dragThumb(this.name, value));
    } else if (this.repeat) {
      this.pointerX = this.trackX(e);
    }
  }

  /** @param {PointerEvent} e */
  pointerUp(e) {
    if (this.drag && e.pointerId === this.drag.pointerId) {
      this.drag = null;
      this.thumb.classList.remove('pressed');
      this.page.call(() => this.calculator.releaseThumb(this.name));
    }
    this.stop();
  }

  /** @param {PointerEvent} e */
  trackX(e) {
    const box = this.track.getBoundingClientRect();
    // In CSS pixels of the layout, whatever transform the page is under.
    const scale = box.width > 0 ? this.track.clientWidth / box.width : 1;
    return (e.clientX - box.left) * scale;
  }

  /** @param {() => boolean | void} step */
  startRepeat(step) {
    this.stopRepeat();
    const tick = () => {
      let more = true;
      this.page.call(() => {
        more = this.state.enabled && step() !== false;
      });
      this.repeat = more ? setTimeout(tick, kRepeatInterval) : null;
    };
    this.repeat = setTimeout(tick, kRepeatDelay);
  }

  stopRepeat() {
    if (this.repeat) clearTimeout(this.repeat);
    this.repeat = null;
  }

  stop() {
    this.stopRepeat();
    if (this.pressed) this.pressed.classList.remove('pressed');
    this.pressed = null;
    if (this.drag) {
      this.drag = null;
      this.thumb.classList.remove('pressed');
      this.page.call(() => this.calculator.releaseThumb(this.name));
    }
  }

  // ---- Keyboard ------------------------------------------------------------------------

  /** @param {KeyboardEvent} e */
  keyDown(e) {
    if (!this.state.enabled || e.altKey || e.ctrlKey || e.metaKey) return;
    const c = this.calculator;
    const n = this.name;
    /** @type {Record<string, () => void>} */
    const actions = {
      ArrowLeft: () => c.arrow(n, -1),
      ArrowDown: () => c.arrow(n, -1),
      ArrowRight: () => c.arrow(n, 1),
      ArrowUp: () => c.arrow(n, 1),
      PageDown: () => c.track(n, -1),
      PageUp: () => c.track(n, 1),
      Home: () => c.setValue(n, this.state.min),
      End: () => c.setValue(n, this.state.max),
    };
    const action = actions[e.key];
    if (!action) return;
    e.preventDefault();
    this.page.call(action);
  }

  // ---- Wheel ---------------------------------------------------------------------------

  /** @param {WheelEvent} e */
  wheel(e) {
    if (!this.state.enabled || e.ctrlKey) return;
    e.preventDefault();
    this.page.focus.forInput(this.element);
    if (!this.state.enabled) return;
    const steps = this.wheelSteps.steps(e, this.state);
    const { value } = this.state;
    if (steps !== 0) this.page.call(() => this.calculator.setValue(this.name, value + steps));
  }
}
