// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Window layouts are drawn up in twips, 1440 to the inch; on screen 15 twips make a pixel.
#pragma once

#include <QPointF>
#include <QRect>
#include <QtMath>

namespace steer {

inline constexpr double kTwipsPerPixel = 15.0;

inline QRect twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return qRound(t / kTwipsPerPixel); };
    return QRect(px(left), px(top), px(width), px(height));
}

// A window's user scale: its client area divided into units of its own, x to the right
// and y downwards from the top-left corner.
struct UserScale {
    double twipsPerUnitX;
    double twipsPerUnitY;

    double xFromTwips(double t) const { return t / twipsPerUnitX; }
    double yFromTwips(double t) const { return t / twipsPerUnitY; }
    QPointF toPixels(double x, double y) const
    {
        return {x * twipsPerUnitX / kTwipsPerPixel, y * twipsPerUnitY / kTwipsPerPixel};
    }
};

} // namespace steer
