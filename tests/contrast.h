// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Contrast of text against what it is drawn on, measured as the web's accessibility
// guidelines measure it, from colours or from the pixels on screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace steer {

// The luminance of an sRGB colour: 0 for black, 1 for white.
inline double relativeLuminance(const QColor& colour)
{
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// From 1 (the same luminance) to 21 (black on white); normal text wants 4.5 at least.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A caption on screen against what lies under it, from two pictures of the same place:
// one with the caption, one without. The ink is the captioned pixel that stands out most
// from the pixel it covers, the ground.
struct Inked {
    QColor ground;
    QColor ink;
};

inline Inked inkOver(const QImage& captioned, const QImage& bare, const QRect& area)
{
    const QRect inside = area & captioned.rect() & bare.rect();
    Inked found;
    double most = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor ink = captioned.pixelColor(x, y);
            const QColor ground = bare.pixelColor(x, y);
            const double ratio = contrastRatio(ink, ground);
            if (!found.ground.isValid() || ratio > most) {
                most = ratio;
                found = {ground, ink};
            }
        }
    }
    return found;
}

// Whether some pixel of the area has the colour, each channel within the tolerance.
inline bool showsColour(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance
                && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

} // namespace steer
