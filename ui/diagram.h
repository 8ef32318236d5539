// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The side-view diagram as Qt shows it: each line and circle shape of the form, drawn on the
// window's background in the window's user scale. The coordinates are the form's, in single
// precision; the properties let tools outside the program read them.
#pragma once

#include "runtime.h"
#include "twips.h"

#include <QColor>
#include <QObject>

class QPainter;

namespace steer {

// Something drawn in the diagram; it tells when one of its coordinates changes.
class DiagramElement : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void paint(QPainter& painter, const QtUserScale& scale) const = 0;
    virtual void detach() = 0;

signals:
    void changed();
};

class QtLine : public DiagramElement {
    Q_OBJECT
    Q_PROPERTY(float X1 READ X1 WRITE setX1)
    Q_PROPERTY(float Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(float X2 READ X2 WRITE setX2)
    Q_PROPERTY(float Y2 READ Y2 WRITE setY2)

public:
    QtLine(forms::Line& line, QColor colour, Qt::PenStyle style, int width, QObject* parent);

    float X1() const { return line_.X1(); }
    void setX1(double v) { line_.setX1(v); }
    float Y1() const { return line_.Y1(); }
    void setY1(double v) { line_.setY1(v); }
    float X2() const { return line_.X2(); }
    void setX2(double v) { line_.setX2(v); }
    float Y2() const { return line_.Y2(); }
    void setY2(double v) { line_.setY2(v); }

    void paint(QPainter& painter, const QtUserScale& scale) const override;
    void detach() override { line_.shown = nullptr; }

private:
    forms::Line& line_;
    QColor colour_;
    Qt::PenStyle style_;
    int width_;
};

class QtCircleShape : public DiagramElement {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float Height READ Height WRITE setHeight)

public:
    // An invalid fill colour leaves the circle hollow.
    QtCircleShape(forms::CircleShape& circle, QColor outline, int outlineWidth, QColor fill,
                  QObject* parent);

    float Left() const { return circle_.Left(); }
    void setLeft(double v) { circle_.setLeft(v); }
    float Top() const { return circle_.Top(); }
    void setTop(double v) { circle_.setTop(v); }
    float Width() const { return circle_.Width(); }
    void setWidth(double v) { circle_.setWidth(v); }
    float Height() const { return circle_.Height(); }
    void setHeight(double v) { circle_.setHeight(v); }

    // The largest circle that fits the box on screen, centred in it.
    void paint(QPainter& painter, const QtUserScale& scale) const override;
    void detach() override { circle_.shown = nullptr; }

private:
    forms::CircleShape& circle_;
    QColor outline_;
    int outlineWidth_;
    QColor fill_;
};

} // namespace steer
