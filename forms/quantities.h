// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The four rows of the main window, one for each quantity: its option button, its scroll
// bar, its text boxes with their units and display patterns, and the words a screen reader
// and a tooltip use for them. The window's description, the accessibility names and the
// tests all read this one table.
#pragma once

#include "geometry.h"

#include <array>

namespace steer::forms {

struct QuantityFacts {
    Quantity quantity;
    const char* option;  // the option button that makes it the unknown
    const char* bar;     // its scroll bar, whose range is its limits
    const char* barUnit; // what the bar counts in, as spoken
    const char* noun;    // as it reads inside a sentence
    const char* title;   // as it starts a name
    const char* tooltip; // what the quantity is
};

struct BoxFacts {
    const char* name;
    Quantity quantity;
    double toMillimetres;   // kMillimetresPerInch for an inch box
    int decimals;           // of its pattern: "0.00" inches, "0" millimetres, "0.0" degrees
    const char* spoken;     // its accessible name
    const char* unitSpoken; // its unit, as its unit label is read (the label: controltable.h)
};

// Top to bottom, as the rows stand in the window.
inline constexpr std::array<QuantityFacts, 4> kQuantities{{
    {Quantity::Diameter, "opWheel", "scDiameter", "millimetres", "wheel diameter", "Wheel diameter",
     "Outside diameter of the front wheel"},
    {Quantity::Rake, "opRake", "scRake", "degrees", "rake", "Rake",
     "Angle of the steering axis from the vertical"},
    {Quantity::Trail, "opTrail", "scTrail", "millimetres", "trail", "Trail",
     "Distance along the ground from where the steering axis meets it to the tyre's contact point"},
    {Quantity::Offset, "opOffset", "scOffset", "millimetres", "offset", "Offset",
     "Distance of the wheel axle from the steering axis, at right angles to the axis"},
}};

// In tab order, which is also the order the refresh writes them.
inline constexpr std::array<BoxFacts, 7> kBoxes{{
    {"txinDiameter", Quantity::Diameter, kMillimetresPerInch, 2, "Wheel diameter in inches",
     "inches"},
    {"txmmDiameter", Quantity::Diameter, 1, 0, "Wheel diameter in millimetres", "millimetres"},
    {"txRake", Quantity::Rake, 1, 1, "Rake, degrees", "degrees"},
    {"txinTrail", Quantity::Trail, kMillimetresPerInch, 2, "Trail in inches", "inches"},
    {"txmmTrail", Quantity::Trail, 1, 0, "Trail in millimetres", "millimetres"},
    {"txinOffset", Quantity::Offset, kMillimetresPerInch, 2, "Offset in inches", "inches"},
    {"txmmOffset", Quantity::Offset, 1, 0, "Offset in millimetres", "millimetres"},
}};

inline constexpr const QuantityFacts& factsOf(Quantity q)
{
    return kQuantities[static_cast<std::size_t>(q)];
}

} // namespace steer::forms
