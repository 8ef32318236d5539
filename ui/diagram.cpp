// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "diagram.h"

#include "diagramtable.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace steer {

QtLine::QtLine(forms::Line& line, QColor colour, Qt::PenStyle style, int width, QObject* parent)
    : DiagramElement(parent)
    , line_(line)
    , colour_(colour)
    , style_(style)
    , width_(width)
{
    setObjectName(QString::fromLatin1(line.name()));
    // The form calls shown when a coordinate changes, and the window repaints on changed; the
    // lambda holds this, so detach clears it before the element goes.
    line.shown = [this] { emit changed(); };
}

void QtLine::paint(QPainter& painter, const QtUserScale& scale) const
{
    // Flat caps end the stroke at the endpoints, where a square cap would run half the width past
    // them.
    QPen pen(colour_, width_, style_, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The form's coordinates become pixels only here, so a changed coordinate shows at the next
    // repaint.
    painter.drawLine(scale.toPixels(X1(), Y1()), scale.toPixels(X2(), Y2()));
}

QtCircleShape::QtCircleShape(forms::CircleShape& circle, QColor outline, int outlineWidth,
                             QColor fill, QObject* parent)
    : DiagramElement(parent)
    , circle_(circle)
    , outline_(outline)
    , outlineWidth_(outlineWidth)
    , fill_(fill)
{
    setObjectName(QString::fromLatin1(circle.name()));
    circle.shown = [this] { emit changed(); };
}

void QtCircleShape::paint(QPainter& painter, const QtUserScale& scale) const
{
    const QPointF topLeft = scale.toPixels(Left(), Top());
    // The box's size goes through the same scale as a point, giving its width and height in
    // pixels.
    const QPointF size = scale.toPixels(Width(), Height());
    // A box at (10, 20) pixels, 40 by 30, centres at (30, 35).
    const QPointF centre = topLeft + size / 2;

    QPen pen(outline_, outlineWidth_);
    painter.setPen(pen);
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The outline is drawn inside the box, as a shape control draws it.
    const double r = forms::fittedRadius(size.x(), size.y(), outlineWidth_);
    painter.drawEllipse(centre, r, r);
}

} // namespace steer
