// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A wheel's turns as a scroll bar's steps, as the desktop's bar counts them: three small steps
// to a notch, carried over between turns where a touchpad's are smaller; a large step to a
// notch with Shift; never more than a large step at once.

const kWheelNotch = 120; // pixels of a wheel's delta to one notch
const kWheelLines = 3; // small steps to one notch

export class WheelSteps {
  constructor() {
    // The part of a step turned but not yet taken.
    this.carried = 0;
  }

  // The steps a turn makes, up positive: the dominant direction; a vertical turn with some
  // sideways movement is a touchpad's and moves nothing. Away from the user, or to the left,
  // steps up.
  /**
   * @param {WheelEvent} e
   * @param {{ smallChange: number, largeChange: number }} bar
   */
  steps(e, { smallChange, largeChange }) {
    const sideways = Math.abs(e.deltaX) > Math.abs(e.deltaY);
    if (!sideways && e.deltaX !== 0) return 0;
    const delta = sideways ? e.deltaX : e.deltaY;
    const perNotch =
      e.deltaMode === WheelEvent.DOM_DELTA_LINE
        ? kWheelLines
        : e.deltaMode === WheelEvent.DOM_DELTA_PAGE
          ? 1
          : kWheelNotch;
    const notches = -delta / perNotch;
    let steps;
    if (e.shiftKey) {
      steps = Math.trunc(notches * largeChange);
      this.carried = 0;
    } else {
      if (this.carried * notches < 0) this.carried = 0;
      this.carried += notches * kWheelLines * smallChange;
      steps = Math.trunc(this.carried);
      this.carried -= steps;
    }
    return Math.max(-largeChange, Math.min(largeChange, steps));
  }
}
