// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator on the desktop, as the program and the tests start it: the desk, which holds both
// windows' forms and the run time's rules, and the desktop's screen, which holds both Qt
// windows. Neither window knows the other; the page's bindings make the same two for the page.
#pragma once

#include "desk.h"
#include "deskscreen.h"

namespace steer {

class QtGeoWindow;

class Program {
public:
    // The main window made, loaded and focused at its first stop, not yet shown.
    Program();

    QtGeoWindow& window() { return screen_.main(); }
    forms::Desk& desk() { return desk_; }

private:
    forms::Desk desk_{forms::Desk::PastTheEnds::Wrap};
    QtDeskScreen screen_{desk_};
};

} // namespace steer
