// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "numbers.h"
#include "tiresize.h"
#include "text/tiresize.h"
namespace steer {
// Value-initialized symbols; no locale is read.
NumberSymbols numberSymbols() { return {}; }
// These three ignore the symbols given and pass through the QString versions, converting with
// fromU16 and toU16.
std::optional<double> textToNumber(std::u16string_view text, const NumberSymbols&) { return textToNumber(fromU16(text)); }
std::u16string formatFixed(double value, int decimals, const NumberSymbols&) { return toU16(formatFixed(value, decimals)); }
std::u16string numberToText(double value, const NumberSymbols&) { return toU16(numberToText(value)); }
// A failed read gives nullopt; otherwise width, ratio and rim are copied.
std::optional<steer::TireSize> readTireSize(std::u16string_view text, const NumberSymbols&) {
  auto t = readTireSize(fromU16(text)); if (!t) return std::nullopt; return steer::TireSize{t->width, t->ratio, t->rim}; }
}
