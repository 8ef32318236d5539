// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "diagram.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace steer {

Line::Line(const QString& name, QColor colour, Qt::PenStyle style, int width, QObject* parent)
    : DiagramElement(parent)
    , colour_(colour)
    , style_(style)
    , width_(width)
{
    setObjectName(name);
}


void Line::placeTwips(int x1, int y1, int x2, int y2, const UserScale& scale)
{
    setX1(scale.xFromTwips(x1));
    setY1(scale.yFromTwips(y1));
    setX2(scale.xFromTwips(x2));
    setY2(scale.yFromTwips(y2));
}

void Line::paint(QPainter& painter, const UserScale& scale) const
{
    QPen pen(colour_, width_, style_, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(scale.toPixels(x1_, y1_), scale.toPixels(x2_, y2_));
}

CircleShape::CircleShape(const QString& name, QColor outline, int outlineWidth, QColor fill,
                         QObject* parent)
    : DiagramElement(parent)
    , outline_(outline)
    , outlineWidth_(outlineWidth)
    , fill_(fill)
{
    setObjectName(name);
}

void DiagramElement::store(float& slot, double v)
{
    const float f = static_cast<float>(v);
    if (f == slot)
        return;
    slot = f;
    emit changed();
}

void CircleShape::placeTwips(int left, int top, int width, int height, const UserScale& scale)
{
    setLeft(scale.xFromTwips(left));
    setTop(scale.yFromTwips(top));
    setWidth(scale.xFromTwips(width));
    setHeight(scale.yFromTwips(height));
}

void CircleShape::paint(QPainter& painter, const UserScale& scale) const
{
    const QPointF topLeft = scale.toPixels(left_, top_);
    const QPointF size = scale.toPixels(width_, height_);
    const double diameter = std::min(size.x(), size.y());
    const QPointF centre = topLeft + size / 2;

    QPen pen(outline_, outlineWidth_);
    painter.setPen(pen);
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The outline is drawn inside the box, as a shape control draws it.
    const double inset = outlineWidth_ / 2.0;
    const double r = std::max(0.0, diameter / 2 - inset);
    painter.drawEllipse(centre, r, r);
}

} // namespace steer
