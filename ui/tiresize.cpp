// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "tiresize.h"

#include "numbers.h"

namespace steer {

std::optional<TireSize> readTireSize(const QString& text)
{
    return readTireSize(toU16String(text), numberSymbols());
}

} // namespace steer
