// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The number symbols of the browser's language, as the calculator reads and writes numbers
// in it. Each symbol is cut from a whole formatted number rather than taken from Intl's parts:
// Intl keeps a right-to-left language's direction marks outside the sign's part, and a box
// shows them, so that what it shows reads back.

const kMarks = /[\u200e\u200f\u061c]/g;

/** @param {string[] | undefined} languages @param {Intl.NumberFormatOptions} options */
function formatter(languages, options) {
  try {
    return new Intl.NumberFormat(languages, { useGrouping: false, ...options });
  } catch {
    return new Intl.NumberFormat(undefined, { useGrouping: false, ...options });
  }
}

/** @returns {import('./steerwise').NumberSymbols} */
export function numberSymbols(languages = navigator.languages) {
  const langs = languages && languages.length ? [...languages] : undefined;
  const whole = formatter(langs, { maximumFractionDigits: 0 });

  const zeroCode = whole.format(0).replace(kMarks, '').codePointAt(0) ?? 0x30;
  const zero = String.fromCodePoint(zeroCode);
  const digit = (/** @type {number} */ d) => String.fromCodePoint(zeroCode + d);
  const one = digit(1);

  // "1.5": what stands between the one and the five.
  const decimalText = formatter(langs, {
    minimumFractionDigits: 1,
    maximumFractionDigits: 1,
  }).format(1.5);
  const decimal = decimalText.slice(
    decimalText.indexOf(one) + one.length,
    decimalText.lastIndexOf(digit(5)),
  );

  // "-1" and "+1": what stands before the one.
  const minusText = whole.format(-1);
  const minus = minusText.slice(0, minusText.indexOf(one)) || '-';
  const plusText = formatter(langs, { maximumFractionDigits: 0, signDisplay: 'always' }).format(1);
  const plus = plusText.slice(0, plusText.indexOf(one)) || '+';

  // "1E16": what stands between the mantissa and the exponent's digits, where Intl writes
  // numbers in scientific notation.
  let exponent = 'E';
  try {
    const sci = formatter(langs, { notation: 'scientific', maximumFractionDigits: 0 }).format(1e16);
    const afterMantissa = sci.slice(sci.indexOf(one) + one.length);
    const exponentDigits = one + digit(6);
    const end = afterMantissa.lastIndexOf(exponentDigits);
    const between = end > 0 ? afterMantissa.slice(0, end) : '';
    if (between.replace(kMarks, '') !== '') exponent = between;
  } catch {
    // No scientific notation here: the Latin "E".
  }

  return { decimal: decimal || '.', minus, plus, exponent, zero };
}

// The numbers in a text written with the default symbols (the start's, written at build
// time), written with the language's: a sign, digits and a decimal point each.
/** @param {string} text @param {import('./steerwise').NumberSymbols} symbols */
export function localised(text, symbols) {
  const zero = /** @type {number} */ (symbols.zero.codePointAt(0));
  return text.replace(/-?[0-9]+(\.[0-9]+)?/g, (n) =>
    n.replace(/[-.0-9]/g, (c) =>
      c === '-'
        ? symbols.minus
        : c === '.'
          ? symbols.decimal
          : String.fromCodePoint(zero + Number(c)),
    ),
  );
}
