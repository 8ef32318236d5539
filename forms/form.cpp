// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "form.h"

#include <algorithm>
#include <cstring>

namespace steer::forms {

// Names each window by its form's name, finds a control by name, and finds where a Tab lands by
// walking the tab-order list round from a control, skipping controls that are not tab stops now.
const char* windowName(Window window)
{
    return window == Window::fmGeo ? "fmGeo" : "fmTire";
}

// The first control whose name matches wins; null when none does.
Control* Form::control(const char* name) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(), [name](const Control* c) {
        return std::strcmp(c->name(), name) == 0;
    });
    return found == controls_.end() ? nullptr : *found;
}

Control* Form::tabTarget(const Control* from, bool backwards) const
{
    const auto n = static_cast<std::ptrdiff_t>(controls_.size());
    if (n == 0)
        return nullptr;
    const auto at = std::find(controls_.begin(), controls_.end(), from);
    // From nothing, a Tab starts just before the first control (or after the last).
    std::ptrdiff_t here = at == controls_.end() ? (backwards ? n : -1) : at - controls_.begin();
    const std::ptrdiff_t step = backwards ? -1 : 1;
    // Each control is tried once, the starting one last, so a lone tab stop lands on itself.
    for (std::ptrdiff_t i = 1; i <= n; ++i) {
        // Adding n before the second modulo keeps the index non-negative: with n 5, backwards from
        // index 0 gives (-1 % 5 + 5) % 5 = 4.
        Control* next = controls_[static_cast<std::size_t>(((here + step * i) % n + n) % n)];
        if (next->isTabStop())
            return next;
    }
    return nullptr;
}

} // namespace steer::forms
