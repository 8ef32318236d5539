// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// UTF-16 as the desktop and the page hand text over (QString, a browser's strings), code
// points as the readers work with them, and UTF-8 where that is spoken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace steer {

// The code points of well-formed UTF-16; nothing for a lone surrogate, which no
// keyboard types and which no reader should pair with whatever follows it.
std::optional<std::u32string> codePoints(std::u16string_view text);

// Appends one code point, as a surrogate pair beyond the 16-bit range.
void appendUtf16(std::u16string& text, char32_t c);
std::u16string toUtf16(std::u32string_view text);

// UTF-8 both ways. Ill-formed input (a stray byte, a lone surrogate) becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

} // namespace steer
