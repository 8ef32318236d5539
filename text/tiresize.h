// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A metric tyre size as printed on the sidewall: "120/70-17", "120/70ZR17", "180/55 ZR 17",
// "130/90-16 M/C". Riders read it off the tyre as one string.
#pragma once

#include "numbers.h"

#include <optional>
#include <string_view>

namespace steer {

struct TireSize {
    double width; // mm
    double ratio; // sidewall height, percent of the width
    double rim;   // inches
};

// The three figures of a whole size: width "/" aspect ratio, then a dash or a construction
// code (R, ZR, B, D; also the older VR, HR...), the rim diameter, and optional load and
// speed marks after a blank ("58W", "(73W)", "M/C", "TL/TT", "REINF"). Each figure is a
// number in the locale's symbols. Anything else is not a whole size. Read in one pass:
// the time grows with the text's length and no faster.
std::optional<TireSize> readTireSize(std::u16string_view text, const NumberSymbols& locale);

} // namespace steer
