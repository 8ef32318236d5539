// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Numbers as the boxes show and read them, in a locale's own symbols. Plain C++: the
// desktop (Qt's QLocale) and the page (a browser's Intl) hand in the symbols they know.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace steer {

// A locale's number symbols as the desktop or the page takes them from its toolkit (QLocale, or
// Intl in a browser).
// clang-format off
struct NumberSymbols {
    std::u16string decimal = u".";   // decimal separator
    std::u16string minus = u"-";     // minus sign as the locale writes it, direction marks included
    std::u16string plus = u"+";
    std::u16string exponent = u"e";  // as written between the mantissa and the exponent's sign ("e", "E", "×10^", "اس")
    char32_t zero = U'0';            // the locale's digit zero; one to nine follow it
};
// clang-format on

// A finite number written with the locale's symbols, with an optional sign, exponent and
// surrounding blanks. Direction marks (U+200E, U+200F, U+061C) are passed over wherever
// they stand. ASCII digits, '-', '+', U+2212 and 'e'/'E' count in every locale beside
// its own; where its decimal separator is not an ASCII character (Arabic, Persian), the
// point of a Latin keyboard counts as one too. Group separators, "inf", "nan", values
// beyond the largest double or too small to be told from zero, and text that is not
// well-formed UTF-16 are not numbers.
std::optional<double> textToNumber(std::u16string_view text, const NumberSymbols& locale);

// The value with a fixed number of decimals ("0", "0.0", "0.00"), no digit grouping, an
// exact half rounded away from zero, and no minus sign on a value that shows as zero.
std::u16string formatFixed(double value, int decimals, const NumberSymbols& locale);

// The shortest text of at most 15 significant digits (as Qt's 'g', 15), no digit grouping;
// the exponent form below 1e-4 and from 1e15. A value that would round past the largest
// double is cut to its 15 digits instead, so that it reads back.
std::u16string numberToText(double value, const NumberSymbols& locale);

// The position of a scroll bar for a quantity: the nearest whole number, an exact half to
// the even neighbour, and a quantity beyond the bar's range on the nearer end.
int scrollPosition(double value, int minimum, int maximum);

} // namespace steer
