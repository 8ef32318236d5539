// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The readers' work, counted: one step per code point looked at and per digit moved in a
// conversion. A test reads it to show that reading grows in step with the text; nothing
// else depends on it.
#pragma once

#include <cstdint>

namespace steer::detail {

inline std::uint64_t readerSteps = 0;

inline void countSteps(std::uint64_t n)
{
    readerSteps += n;
}

} // namespace steer::detail
