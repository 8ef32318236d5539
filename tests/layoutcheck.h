// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Whether a control stands where its layout in twips puts it, and whether its caption
// shows whole in it.
#pragma once

#include <QFontMetrics>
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
        return QStringLiteral("at %1,%2 %3x%4 px")
            .arg(pixels.x())
            .arg(pixels.y())
            .arg(pixels.width())
            .arg(pixels.height());
    return {};
}

// A caption laid out as a control lays it out, in an area with the alignment flags: its line,
// or its wrapped lines, no wider than the area, and no taller; a single line's empty leading
// may overhang, so long as the ink stays inside. Returns what sticks out, or nothing.
inline QString captionOverflow(const QFontMetrics& metrics, const QRect& area, int flags,
                               const QString& text)
{
    const QRect laidOut = metrics.boundingRect(area, flags, text);
    const QRect ink = flags & Qt::TextWordWrap
                          ? laidOut
                          : metrics.tightBoundingRect(text).translated(
                              laidOut.left(), laidOut.top() + metrics.ascent());
    if (laidOut.left() < area.left() || laidOut.right() > area.right() || ink.top() < area.top()
        || ink.bottom() > area.bottom())
        return QStringLiteral("\"%1\" needs %2x%3 px at %4,%5 (ink %6 to %7) in %8x%9 at %10,%11")
            .arg(text)
            .arg(laidOut.width())
            .arg(laidOut.height())
            .arg(laidOut.x())
            .arg(laidOut.y())
            .arg(ink.top())
            .arg(ink.bottom())
            .arg(area.width())
            .arg(area.height())
            .arg(area.x())
            .arg(area.y());
    return {};
}

} // namespace steer
