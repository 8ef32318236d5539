// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the page and the desktop show, compared. Texts are compared as they stand, and where
// they differ by the value they read back as: the browser's and Qt's locale data may write
// the same number with other digits, signs or marks.
'use strict';

const MARKS = /[\u200e\u200f\u061c\u202a-\u202e\u2066-\u2069]/g;
const MINUS = /[\u2212\u2012\u2013\ufe63\uff0d]/g;
const DECIMAL_SEPARATORS = /[.,\u066b\u060c\u2396]/;

// Any Unicode decimal digit as its ASCII digit.
function asciiDigits(text) {
  return text.replace(/\p{Nd}/gu, (d) => {
    const code = d.codePointAt(0);
    // Decimal digits come in runs of ten starting at a code point ending in 0 (hex);
    // the exceptions (such as the mathematical digits) are not in any locale's numbers.
    for (let zero = code; zero > code - 10; --zero) {
      if (/\p{Nd}/u.test(String.fromCodePoint(zero - 1)) === false) return String(code - zero);
    }
    return d;
  });
}

// The value a shown number reads back as, and its decimals; null for what is no number.
function shownValue(text) {
  const plain = asciiDigits(text.replace(MARKS, '')).replace(MINUS, '-').trim();
  const m = /^([-+]?)(\d+)(?:(.)(\d+))?$/.exec(plain);
  if (!m || (m[3] !== undefined && !DECIMAL_SEPARATORS.test(m[3]))) return null;
  return {
    value: Number(`${m[1]}${m[2]}${m[4] ? `.${m[4]}` : ''}`),
    decimals: m[4] ? m[4].length : 0,
  };
}

function sameText(a, b) {
  if (a === b) return true;
  const x = shownValue(a);
  const y = shownValue(b);
  return !!x && !!y && x.decimals === y.decimals && Object.is(x.value, y.value);
}

// The differences between the page's state and the desktop's, as readable lines.
function differences(page, desktop) {
  const out = [];
  const q = (v) => JSON.stringify(v);
  for (const [id, d] of Object.entries(desktop.boxes)) {
    const p = page.boxes[id];
    if (!sameText(p.text, d.text)) out.push(`${id} shows ${q(p.text)}, the desktop ${q(d.text)}`);
    if (p.readOnly !== d.readOnly)
      out.push(`${id} read-only ${p.readOnly}, the desktop ${d.readOnly}`);
  }
  for (const [id, d] of Object.entries(desktop.bars)) {
    const p = page.bars[id];
    for (const k of ['value', 'min', 'max', 'enabled']) {
      if (p[k] !== d[k]) out.push(`${id} ${k} ${q(p[k])}, the desktop ${q(d[k])}`);
    }
  }
  if (page.option !== desktop.option)
    out.push(`selected ${q(page.option)}, the desktop ${q(desktop.option)}`);
  if (page.focus !== desktop.focus)
    out.push(`focus in ${q(page.focus)}, the desktop ${q(desktop.focus)}`);
  if (page.comTire !== desktop.comTire)
    out.push(`comTire enabled ${page.comTire}, the desktop ${desktop.comTire}`);
  if (page.tire.visible !== desktop.tire.visible) {
    out.push(`tyre window shown ${page.tire.visible}, the desktop ${desktop.tire.visible}`);
  } else if (page.tire.visible) {
    page.tire.texts.forEach((t, i) => {
      if (t !== desktop.tire.texts[i])
        out.push(`Text${i + 1} holds ${q(t)}, the desktop ${q(desktop.tire.texts[i])}`);
    });
  }
  return out;
}

module.exports = { shownValue, sameText, differences };
