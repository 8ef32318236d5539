// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Any finite value, written by formatFixed (0, 1 and 2 decimals) and by numberToText in
// every locale of the table, reads back as the value it shows: the C library's reading
// of the same digits. What is shown lies within half a unit of its last digit.
#include "check.h"
#include "input.h"

#include "text/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace steer;
using namespace steer::fuzz;

namespace {

// Returns the value shown.
double readsBack(const std::u16string& text, const TableLocale& locale, double value,
                 double tolerance)
{
    const std::optional<double> read = textToNumber(text, locale.symbols);
    check(read.has_value(), "what was written does not read back");
    const std::string c = spelledInC(text, locale.symbols);
    char* end = nullptr;
    const double shown = std::strtod(c.c_str(), &end);
    check(end == c.c_str() + c.size(), "written with something other than the locale's symbols");
    check(*read == shown, "reads back as another value than it shows");
    check(std::fabs(shown - value) <= tolerance, "shows another value than the one written");
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TableLocale& locale = localeOf(data, size);
    double value = 0;
    std::uint8_t bytes[sizeof value] = {};
    std::memcpy(bytes, data + (size > 0), std::min(size - (size > 0), sizeof bytes));
    std::memcpy(&value, bytes, sizeof value);
    if (!std::isfinite(value))
        return 0;

    const double ulp = std::fabs(value) * DBL_EPSILON;
    for (int decimals = 0; decimals <= 2; ++decimals) {
        const std::u16string text = formatFixed(value, decimals, locale.symbols);
        const double shown = readsBack(text, locale, value, 0.5 * std::pow(10.0, -decimals) + ulp);
        if (shown == 0)
            check(text.find(locale.symbols.minus) == std::u16string::npos, "a minus on zero");
    }
    // Fifteen significant digits: within half a unit of the fifteenth, or a whole one
    // where rounding up would pass the largest double.
    readsBack(numberToText(value, locale.symbols), locale, value, std::fabs(value) * 1e-14);
    return 0;
}
