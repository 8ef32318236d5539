// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// (temporary header; replaced by the text branch)
#pragma once
#include <optional>
#include <string>
#include <string_view>
namespace steer {
struct NumberSymbols {
    std::u16string decimal = u".";
    std::u16string minus = u"-";
    std::u16string plus = u"+";
    std::u16string exponent = u"e";
    char32_t zero = U'0';
};
std::optional<double> textToNumber(std::u16string_view text, const NumberSymbols& locale);
std::u16string formatFixed(double value, int decimals, const NumberSymbols& locale);
std::u16string numberToText(double value, const NumberSymbols& locale);
int scrollPosition(double value, int minimum, int maximum);
}
