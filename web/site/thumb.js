// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A scroll bar's thumb: its length and place along the track for a value, and the value for a
// place, as the desktop's bar works them out.

const kThumbMin = 26; // the desktop's shortest thumb, in CSS pixels

/** @typedef {Extract<import('./steerwise').Shown, {kind: 'scrollbar'}>} BarState */

/**
 * An arithmetic of lengths, L: what the thumb's place is worked out in, and the CSS it is
 * written as.
 * @template L
 * @typedef {{px: (n: number) => L, min: (a: L, b: L) => L, max: (a: L, b: L) => L, sub: (a: L, b: L) => L,
 *   part: (length: L, num: number, den: number) => L, half: (length: L, num: number, den: number) => L,
 *   css: (length: L) => string}} Arithmetic
 */

// Pixels as numbers: the desktop's integer mapping between values and pixels, rounding
// half up, and a share of a length rounded down.
/** @type {Arithmetic<number>} */
export const kPixels = {
  px: (n) => n,
  min: (a, b) => Math.min(a, b),
  max: (a, b) => Math.max(a, b),
  sub: (a, b) => a - b,
  part: (length, num, den) => Math.floor((num * length) / den),
  half: (length, num, den) => Math.floor((2 * num * length + den) / (2 * den)),
  css: (n) => `${n}px`,
};

/** @param {number} min @param {number} max @param {number} pos @param {number} span */
export function valueFromPosition(min, max, pos, span) {
  if (span <= 0 || pos <= 0) return min;
  if (pos >= span) return max;
  const range = max - min;
  return min + Math.floor((2 * pos * range + span) / (2 * span));
}

// The thumb's length and place along a track, as the desktop's style computes them: at least
// the shortest thumb (on a touch layout, as wide as the bar is high), its place rounded half
// up. Over an arithmetic of lengths: numbers at run time; the build's CSS lengths of a track
// only the browser measures, for the first paint.
/**
 * @template L
 * @param {BarState} state @param {L} length @param {L} height @param {Arithmetic<L>} m
 */
export function thumbGeometry({ min, max, largeChange, value }, length, height, m) {
  const range = max - min;
  const least = m.min(m.max(m.px(kThumbMin), height), length);
  const thumb =
    range > 0
      ? m.min(m.max(m.part(length, largeChange, range + largeChange), least), length)
      : length;
  const span = m.sub(length, thumb);
  let left;
  if (value < min || max <= min) left = m.px(0);
  else if (value > max) left = span;
  else left = m.half(span, value - min, range);
  return { length, thumb, span, left };
}

/**
 * How a face works out its thumb's width and place, as CSS: from the track it measures, or
 * from the lengths it is given.
 * @typedef {{ measures: boolean,
 *   place: (state: BarState, length: number, height: number) => {width: string, left: string} | null }} ThumbLengths
 */

/**
 * The thumb's width and place in an arithmetic of lengths: of the track the face measures (a
 * length of 0 until it is laid out), or of the track's length and the bar's height given.
 * @template L
 * @param {Arithmetic<L>} m @param {{length: L, height: L}} [track]
 * @returns {ThumbLengths}
 */
export function thumbLengths(m, track) {
  return {
    measures: !track,
    place(state, length, height) {
      if (!track && !length) return null;
      const g = track
        ? thumbGeometry(state, track.length, track.height, m)
        : thumbGeometry(state, m.px(length), m.px(height), m);
      return { width: m.css(g.thumb), left: m.css(g.left) };
    },
  };
}

export const kMeasured = thumbLengths(kPixels);
