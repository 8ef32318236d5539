// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window: a metric tyre size, width / aspect ratio - rim diameter as in
// 120/70-17, turned into a wheel diameter that the main window takes in as if it had been
// typed into its millimetre diameter box.
#pragma once

#include "controls.h"

#include <QWidget>

namespace steer {

class fmGeo;

class fmTire : public QWidget {
    Q_OBJECT

public:
    // Created hidden, as a window of its own beside the main window. Closing it with its
    // close box destroys it; it is closed and destroyed with the main window.
    explicit fmTire(fmGeo* owner);

private:
    void buildControls();
    void placeBesideOwner();

    void comEstimate_Click();

    // A box that holds no number, or that makes the estimate too large for a double.
    void refuse(TextBox* box);

    fmGeo* owner_;

    TextBox* Text1 = nullptr; // tyre width, mm
    Label* Label1 = nullptr;
    TextBox* Text2 = nullptr; // aspect ratio: sidewall height as a percentage of the width
    Label* Label2 = nullptr;
    TextBox* Text3 = nullptr; // rim diameter, inches
    CommandButton* comEstimate = nullptr;
};

} // namespace steer
