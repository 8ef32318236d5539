// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The number reader on any text, in every locale of the table: never a crash, never a
// value that is not finite, never a group separator taken; plain ASCII in a locale with
// a decimal point reads as the C library reads it.
#include "check.h"
#include "input.h"

#include "text/numbers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace steer;
using namespace steer::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TableLocale& locale = localeOf(data, size);
    const std::u16string text = textOf(data, size);
    const std::optional<double> value = textToNumber(text, locale.symbols);
    if (!value)
        return 0;
    check(std::isfinite(*value), "a number that is not finite");
    check(bareTrimmed(text).find(locale.group) == std::u16string::npos, "a group separator taken");

    // The fuzzer never sets the process locale: strtod reads the C locale's numbers.
    if (locale.symbols.decimal == u".") {
        std::string ascii;
        for (char16_t c : bareTrimmed(text)) {
            if (c >= 0x80)
                return 0;
            ascii += char(c);
        }
        char* end = nullptr;
        const double expected = std::strtod(ascii.c_str(), &end);
        check(end == ascii.c_str() + ascii.size(), "ASCII the C library does not read whole");
        check(std::memcmp(&expected, &*value, sizeof expected) == 0, "not the C library's value");
    }
    return 0;
}
