// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window: a metric tyre size, width / aspect ratio - rim diameter as in
// 120/70-17, turned into a wheel diameter that the main window takes in as if it had been
// typed into its millimetre diameter box. The desk creates it when the window is first
// opened and destroys it when the user closes the window.
#pragma once

#include "runtime.h"
#include "controltable.h"
#include "form.h"

#include <functional>

namespace steer::forms {

class fmGeo;

class fmTire : public Form {
public:
    explicit fmTire(fmGeo& owner);

    void comEstimate_Click();
    // Told once the main window has taken an estimate in, before this window hides.
    std::function<void()> estimateTaken;

    // Left to right the size reads in its usual notation: width / ratio - rim.
    TextBox Text1{"Text1"}; // tyre width, mm
    Label Label1{"Label1", kTireTable.caption("Label1")};
    TextBox Text2{"Text2"}; // aspect ratio: sidewall height as a percentage of the width
    Label Label2{"Label2", kTireTable.caption("Label2")};
    TextBox Text3{"Text3"}; // rim diameter, inches
    CommandButton comEstimate{"comEstimate", kTireTable.caption("comEstimate")};

private:
    // A box that holds no number, or a size the main window cannot take: the main window is
    // left as it was and the size stays here to be put right.
    void refuse(TextBox& box);

    fmGeo& owner_;
};

} // namespace steer::forms
