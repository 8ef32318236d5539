// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The type the windows' captions are set in, by role: each role's family and size as the layout
// was drawn, and the sizes in pixels the desktop and the page set it at.
#pragma once

#include "layout.h"

#include <string_view>

namespace steer::forms {

// The type a caption is set in: the run time's default, the option buttons' bold type, the
// tyre size's large type, and the tyre window's bold button type.
enum class TypeRole { Default, Option, Size, SizeButton };

// Each role's family and size in points, as the layout was drawn. A family missing from the
// system gives way to a sans serif of the same size.
struct TypeStyle {
    std::string_view family;
    double points;
    bool bold;
};

constexpr TypeStyle typeStyle(TypeRole role)
{
    switch (role) {
    case TypeRole::Option: return {"Bitstream Vera Sans", 9.75, true};
    case TypeRole::Size: return {"MS Sans Serif", 24, false};
    case TypeRole::SizeButton: return {"MS Sans Serif", 12, true};
    case TypeRole::Default: break;
    }
    return {"MS Sans Serif", 8, false};
}

// Points to whole pixels at a screen's dots to the inch, as the desktop sets its type.
constexpr int typePixels(double points, double dotsPerInch)
{
    return static_cast<int>(points * dotsPerInch / 72 + 0.5);
}

// A role's size in twips as the page sets it: the desktop's whole pixels at 96 dots to the
// inch (8 points: 11 pixels, 165 twips).
constexpr int pageTypeTwips(TypeRole role)
{
    return typePixels(typeStyle(role).points, 96) * static_cast<int>(kTwipsPerPixel);
}

// A tyre-size box whose text is wider than the box sets it smaller, down to 9 points: on
// the desktop 12 pixels at 96 dots to the inch (a pixel above the default type there), on
// the page 12 CSS pixels, which are 96 to the inch.
inline constexpr double kSmallestSizePoints = 9;

} // namespace steer::forms
