// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// JSON strings on standard output, for the program the page's build runs to write the
// windows' words and tables (pagewords.cpp): every character a string may hold, escaped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace steer::web {

inline void putJson(std::string_view s)
{
    std::putchar('"');
    for (const char c : s) {
        if (c == '"' || c == '\\')
            std::printf("\\%c", c);
        else if (static_cast<unsigned char>(c) < 0x20)
            std::printf("\\u%04x", c);
        else
            std::putchar(c);
    }
    std::putchar('"');
}

// UTF-16 as JSON escapes: the texts may hold any character.
inline void putJson(std::u16string_view s)
{
    std::putchar('"');
    for (const char16_t c : s) {
        if (c == u'"' || c == u'\\')
            std::printf("\\%c", static_cast<char>(c));
        else if (c < 0x20 || c > 0x7e)
            std::printf("\\u%04x", static_cast<unsigned>(c));
        else
            std::putchar(static_cast<char>(c));
    }
    std::putchar('"');
}

} // namespace steer::web
