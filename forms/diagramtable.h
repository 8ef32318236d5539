// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The main window's side view, once: how each of its lines and circle shapes is drawn, and the
// circle fit both the desktop and the page draw a circle shape by.
#pragma once

#include "colourrole.h"
#include "layout.h"

#include <array>
#include <string_view>

namespace steer::forms {

// The main window's diagram: each line and circle shape, its outline's colour (Plain:
// black), dash and width in pixels, and whether it is filled, in the order both the desktop
// and the page paint them: the wheel and its axle first, the lines drawn over them. A circle
// shape draws the largest circle its box holds, its outline inside the box (fittedRadius).
enum class Dash { Solid, Dashed };

struct DiagramRow {
    std::string_view name;
    ColourRole colour;
    Dash dash;
    int width;
    bool filled;
};

// clang-format off
inline constexpr std::array<DiagramRow, 7> kDiagramTable{{
    {"clDiameter", ColourRole::Plain, Dash::Solid, 2, false},
    {"clAxle", ColourRole::Plain, Dash::Solid, 1, true},
    {"lnRake", ColourRole::Red, Dash::Dashed, 1, false},
    {"lnTrail", ColourRole::Green, Dash::Solid, 1, false},
    {"lnTread", ColourRole::Green, Dash::Solid, 1, false},
    {"lnOffset", ColourRole::Blue, Dash::Solid, 1, false},
    {"Line1", ColourRole::Plain, Dash::Solid, 3, false},
}};
// clang-format on

constexpr const DiagramRow* diagramRow(std::string_view name)
{
    for (const DiagramRow& r : kDiagramTable) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

// The radius of the largest circle a box of the given size holds with its outline inside,
// all in pixels; never below zero.
constexpr double fittedRadius(double width, double height, int outline)
{
    const double r = (width < height ? width : height) / 2 - outline / 2.0;
    return r > 0 ? r : 0;
}

// A circle shape's box in the diagram's user units as the ellipse, in those units, that draws
// its fitted circle on a screen of the given twips to the pixel: a user unit is wider than
// high, so in units the circle is an ellipse. The outline is the shape's, from its row.
struct Ellipse {
    double cx;
    double cy;
    double rx;
    double ry;
};

constexpr Ellipse fitCircle(std::string_view shape, double left, double top, double width,
                            double height, const UserScale& scale, double twipsPerPixel)
{
    const DiagramRow* row = diagramRow(shape);
    const double across = width * scale.twipsPerUnitX / twipsPerPixel;
    const double down = height * scale.twipsPerUnitY / twipsPerPixel;
    const double r = fittedRadius(across, down, row ? row->width : 1);
    return {left + width / 2, top + height / 2, r * twipsPerPixel / scale.twipsPerUnitX,
            r * twipsPerPixel / scale.twipsPerUnitY};
}

} // namespace steer::forms
