// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The faces: which element is which kind of control, and which face shows each kind's state.

import { ButtonFace, CircleFace, LineFace, OptionFace, TextBoxFace } from './controls.js';
import { ScrollBarFace } from './scrollbar.js';

/** @typedef {import('./page.js').Page} Page */
/** @typedef {import('./steerwise').Shown} Shown */
/** @typedef {{ [K in Shown['kind']]: Extract<Shown, { kind: K }> }} ShownByKind */
/** @typedef {TextBoxFace | ScrollBarFace | OptionFace | ButtonFace | LineFace | CircleFace} Face */

/**
 * Which face shows each kind of control's state: a message goes only to a face of its kind.
 * @type {{ [K in keyof ShownByKind]: new (...args: any[]) => { show(message: ShownByKind[K]): void } }}
 */
export const kFaceOf = {
  textbox: TextBoxFace,
  scrollbar: ScrollBarFace,
  option: OptionFace,
  button: ButtonFace,
  line: LineFace,
  circle: CircleFace,
};

// The elements of the windows that are controls.
export const kControls =
  '.frame input[type="text"], .frame .bar, .frame input[type="radio"], .frame button.command, .frame svg line, .frame svg ellipse';

// The face of a control's element.
/**
 * @param {Element} el @param {Page} page
 * @param {import('./scrollbar.js').ThumbLengths} [lengths] how a scroll bar works out its thumb
 * @returns {Face}
 */
export function faceOf(el, page, lengths) {
  if (el.matches('input[type="text"]'))
    return new TextBoxFace(/** @type {HTMLInputElement} */ (el), page);
  if (el.matches('.bar')) return new ScrollBarFace(/** @type {HTMLElement} */ (el), page, lengths);
  if (el.matches('input[type="radio"]'))
    return new OptionFace(/** @type {HTMLInputElement} */ (el), page);
  if (el.matches('button')) return new ButtonFace(/** @type {HTMLButtonElement} */ (el), page);
  return el.matches('line') ? new LineFace(el) : new CircleFace(el);
}
