// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "program.h"

namespace steer {

Program::Program()
{
    // The main window's widgets exist: its load event, then its controls named.
    desk_.start(screen_);
    screen_.started();
    // The window shows with the focus at its first stop.
    desk_.activated(forms::Window::fmGeo);
}

} // namespace steer
