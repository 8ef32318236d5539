// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Where the windows' controls stand. Layouts are drawn up in twips, 1440 to the inch; on
// screen 15 twips make a pixel. The main window's diagram works in user units of its own.
#pragma once

namespace steer::forms {

inline constexpr double kTwipsPerPixel = 15.0;

// A window's user scale: its client area divided into units of its own, x to the right and
// y downwards from the top-left corner.
struct UserScale {
    double twipsPerUnitX;
    double twipsPerUnitY;

    constexpr double xFromTwips(double t) const { return t / twipsPerUnitX; }
    constexpr double yFromTwips(double t) const { return t / twipsPerUnitY; }
};

// 10000 units across and 8000 down a client area of 9885 by 7485 twips.
inline constexpr UserScale kGeoScale{9885.0 / 10000, 7485.0 / 8000};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr TwipsRect kGeoClient{0, 0, 9885, 7485};
inline constexpr TwipsRect kTireClient{0, 0, 4680, 3090};

// The page draws the windows larger than the desktop, 10 twips to the CSS pixel, so that
// every control is a target a pointer can hit; the browser's zoom scales it further.
inline constexpr double kPageTwipsPerPixel = 10.0;

} // namespace steer::forms
