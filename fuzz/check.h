// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the fuzzers hold the readers to, in terms of their own: a failed check prints what
// failed and aborts, so that libFuzzer keeps the input as a crash file.
#pragma once

#include "text/numbers.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace steer::fuzz {

inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline bool isMark(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

inline bool isBlank(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
           || c == 0x205F || c == 0x3000;
}

// The text as a reader sees it: direction marks gone, blanks trimmed.
inline std::u16string bareTrimmed(const std::u16string& text)
{
    std::u16string bare;
    for (char16_t c : text) {
        if (!isMark(c))
            bare += c;
    }
    std::size_t begin = 0;
    std::size_t end = bare.size();
    while (begin < end && isBlank(bare[begin]))
        ++begin;
    while (end > begin && isBlank(bare[end - 1]))
        --end;
    return bare.substr(begin, end - begin);
}

// A number as the writers spell it, in the C library's terms ("-1.5e+16"): the locale's
// symbols as written, whole, and its digits. Anything else comes out as '?'.
inline std::string spelledInC(const std::u16string& text, const NumberSymbols& locale)
{
    const std::pair<const std::u16string*, char> symbols[] = {
        {&locale.exponent, 'e'}, {&locale.minus, '-'}, {&locale.plus, '+'}, {&locale.decimal, '.'}};
    std::string c;
    for (std::size_t at = 0; at < text.size();) {
        bool matched = false;
        for (const auto& [symbol, ascii] : symbols) {
            if (!symbol->empty() && text.compare(at, symbol->size(), *symbol) == 0) {
                c += ascii;
                at += symbol->size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        char32_t point = text[at];
        std::size_t units = 1;
        if (point >= 0xD800 && point < 0xDC00 && at + 1 < text.size()) {
            point = 0x10000 + ((point - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
            units = 2;
        }
        c += point >= locale.zero && point <= locale.zero + 9 ? char('0' + (point - locale.zero))
                                                              : '?';
        at += units;
    }
    return c;
}

} // namespace steer::fuzz
