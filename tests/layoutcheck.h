// Whether a control stands where its layout in twips puts it.
#pragma once

#include <QRect>
#include <QString>

#include <cstdlib>

namespace steer {

// Whole pixels at 15 twips each: every edge within half a pixel of the layout. Returns
// what is off, or nothing.
inline QString offLayout(const QRect& pixels, const QRect& twips)
{
    auto off = [](int px, int tw) { return std::abs(px * 15 - tw) > 8; };
    if (off(pixels.x(), twips.x()) || off(pixels.y(), twips.y())
        || off(pixels.width(), twips.width()) || off(pixels.height(), twips.height()))
        return QStringLiteral("at %1,%2 %3x%4 px").arg(pixels.x()).arg(pixels.y())
            .arg(pixels.width()).arg(pixels.height());
    return {};
}

} // namespace steer
