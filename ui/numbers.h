// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Numbers as the boxes show and read them, in the user's locale.
#pragma once

#include <QString>

#include <optional>

namespace steer {

// A finite number written in the user's locale, with an optional sign, exponent and
// surrounding blanks. Group separators, "inf", "nan" and values too large for a double
// are not numbers here. Everything formatFixed and numberToText write reads back, in every
// locale: direction marks are passed over, and the locale's own exponent form is taken.
// Where the locale's decimal separator is not an ASCII character (Arabic, Persian), the
// ASCII point of a Latin keyboard counts as one too.
std::optional<double> textToNumber(const QString& text);

// The value with a fixed number of decimals ("0", "0.0", "0.00"), no digit grouping, and
// no minus sign on a value that shows as zero.
QString formatFixed(double value, int decimals);

// The shortest text of at most 15 significant digits, no digit grouping.
QString numberToText(double value);

// The position of a scroll bar for a quantity: the nearest whole number, an exact half to
// the even neighbour, and a quantity beyond the bar's range on the nearer end.
int scrollPosition(double value, int minimum, int maximum);

} // namespace steer

// (temporary, until the text branch lands)
#include "text/numbers.h"
namespace steer {
NumberSymbols numberSymbols();
inline std::u16string toU16(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }
inline QString fromU16(std::u16string_view s) { return QString::fromUtf16(s.data(), s.size()); }
}
