// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Window layouts are drawn up in twips, 1440 to the inch; on screen 15 twips make a pixel.
#pragma once

#include "layout.h"

#include <QPointF>
#include <QRect>
#include <QtMath>

namespace steer {

inline constexpr double kTwipsPerPixel = forms::kTwipsPerPixel;

inline QRect twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return qRound(t / kTwipsPerPixel); };
    return QRect(px(left), px(top), px(width), px(height));
}

inline QRect twips(const forms::TwipsRect& r)
{
    return twips(r.left, r.top, r.width, r.height);
}

// A window's user scale, with where its units fall on the screen.
struct QtUserScale : forms::UserScale {
    QPointF toPixels(double x, double y) const
    {
        return {x * twipsPerUnitX / kTwipsPerPixel, y * twipsPerUnitY / kTwipsPerPixel};
    }
};

} // namespace steer
