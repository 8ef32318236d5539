// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size reader on any text, in every locale of the table: never a crash, every
// figure of a size taken finite, and work in step with the text's length.
#include "check.h"
#include "input.h"

#include "text/steps.h"
#include "text/tiresize.h"

#include <cmath>

using namespace steer;
using namespace steer::fuzz;

namespace {

// A handful of steps for each code unit, and a bounded conversion for each of the three
// figures whatever its length (a reader keeps 800 significant digits).
constexpr std::uint64_t kStepsPerUnit = 16;
constexpr std::uint64_t kStepsPerFigure = 50'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TableLocale& locale = localeOf(data, size);
    const std::u16string text = textOf(data, size);
    detail::readerSteps = 0;
    const std::optional<TireSize> tire = readTireSize(text, locale.symbols);
    check(detail::readerSteps <= kStepsPerUnit * (text.size() + 1) + 3 * kStepsPerFigure,
          "more work than the text's length allows");
    if (tire) {
        check(std::isfinite(tire->width) && std::isfinite(tire->ratio) && std::isfinite(tire->rim),
              "a figure that is not finite");
    }
    return 0;
}
