// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#pragma once
#include "text/numbers.h"
namespace steer {
struct TireSize { double width; double ratio; double rim; };
std::optional<TireSize> readTireSize(std::u16string_view text, const NumberSymbols& locale);
}
