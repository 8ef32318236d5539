// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The kinds of character both readers sort text into.
#pragma once

#include "numbers.h"

#include <string>

namespace steer::detail {

// Right-to-left locales write these invisible marks around signs; they carry no meaning
// of their own.
inline bool isDirectionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

// Blanks around a number: ASCII white space, the no-break spaces and Unicode's other
// space separators.
inline bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

// The digit's value, ASCII or the locale's own, or -1.
inline int digitValue(char32_t c, char32_t zero)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (zero <= 0x10FFFF - 9 && c >= zero && c <= zero + 9)
        return static_cast<int>(c - zero);
    return -1;
}

// The text's code points without direction marks.
std::u32string withoutMarks(std::u32string_view text);

// The locale's symbol as code points, without direction marks.
std::u32string bareSymbol(std::u16string_view symbol);

} // namespace steer::detail
