// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The fuzzers' bytes as a locale of the table and a text. The first byte picks the
// locale; the rest is read as UTF-8 stretched to reach every UTF-16 text: a three-byte
// sequence may encode a lone surrogate, and a byte that starts no sequence stands for
// the Latin-1 character of its value. Seeds and dictionary entries stay readable text.
#pragma once

#include "locales.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace steer::fuzz {

inline const TableLocale& localeOf(const std::uint8_t* data, std::size_t size)
{
    return kLocales[size > 0 ? data[0] % kLocaleCount : 0];
}

inline std::u16string textOf(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    std::size_t i = size > 0 ? 1 : 0;
    auto continuation = [&](std::size_t k) { return i + k < size && (data[i + k] & 0xC0) == 0x80; };
    while (i < size) {
        const std::uint8_t lead = data[i];
        if (lead >= 0xC0 && lead < 0xE0 && continuation(1)) {
            text += char16_t(((lead & 0x1F) << 6) | (data[i + 1] & 0x3F));
            i += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && continuation(1) && continuation(2)) {
            text += char16_t(((lead & 0x0F) << 12) | ((data[i + 1] & 0x3F) << 6)
                             | (data[i + 2] & 0x3F));
            i += 3;
        } else if (lead >= 0xF0 && lead < 0xF8 && continuation(1) && continuation(2)
                   && continuation(3)) {
            char32_t c = char32_t(lead & 0x07) << 18 | char32_t(data[i + 1] & 0x3F) << 12
                         | char32_t(data[i + 2] & 0x3F) << 6 | char32_t(data[i + 3] & 0x3F);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                c -= 0x10000;
                text += char16_t(0xD800 + (c >> 10));
                text += char16_t(0xDC00 + (c & 0x3FF));
            } else {
                text += char16_t(c & 0xFFFF);
            }
            i += 4;
        } else {
            text += char16_t(lead);
            ++i;
        }
    }
    return text;
}

} // namespace steer::fuzz
