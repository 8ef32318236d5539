// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The side-view diagram: lines and circle shapes drawn on a window's background, placed in
// the window's user scale. They hold their coordinates in single precision, as drawing
// controls do, and whoever places them reads back what they hold.
#pragma once

#include <QColor>
#include <QObject>

#include "twips.h"

class QPainter;

namespace steer {

// Something drawn in the diagram; it tells when one of its coordinates changes.
class DiagramElement : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();

protected:
    // A coordinate computed in double precision is stored rounded to single precision.
    void store(float& slot, double v);
};

class Line : public DiagramElement {
    Q_OBJECT
    Q_PROPERTY(float X1 READ X1 WRITE setX1)
    Q_PROPERTY(float Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(float X2 READ X2 WRITE setX2)
    Q_PROPERTY(float Y2 READ Y2 WRITE setY2)

public:
    Line(const QString& name, QColor colour, Qt::PenStyle style, int width, QObject* parent);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(double v) { store(x1_, v); }
    void setY1(double v) { store(y1_, v); }
    void setX2(double v) { store(x2_, v); }
    void setY2(double v) { store(y2_, v); }
    // Coordinates as laid out in twips, converted to the window's user units.
    void placeTwips(int x1, int y1, int x2, int y2, const UserScale& scale);

    void paint(QPainter& painter, const UserScale& scale) const;

private:
    QColor colour_;
    Qt::PenStyle style_;
    int width_;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class CircleShape : public DiagramElement {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float Height READ Height WRITE setHeight)

public:
    // An invalid fill colour leaves the circle hollow.
    CircleShape(const QString& name, QColor outline, int outlineWidth, QColor fill, QObject* parent);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(double v) { store(left_, v); }
    void setTop(double v) { store(top_, v); }
    void setWidth(double v) { store(width_, v); }
    void setHeight(double v) { store(height_, v); }
    void placeTwips(int left, int top, int width, int height, const UserScale& scale);

    // The largest circle that fits the box on screen, centred in it.
    void paint(QPainter& painter, const UserScale& scale) const;

private:
    QColor outline_;
    int outlineWidth_;
    QColor fill_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace steer
