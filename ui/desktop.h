// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// How the calculator's windows meet the desktop, bent in one place: one widget style on
// every desktop, type in the sizes the layout was drawn for, a complete colour scheme for a
// window that paints a colour of its own, and a window that keeps its layout's size and
// survives a size the windowing system imposes.
#pragma once

#include "typestyle.h"

#include <QFont>
#include <QPalette>
#include <QSize>

class QWidget;

namespace steer {

// The widget style the calculator is laid out for, the same on every desktop: a click in
// a scroll bar's track steps by the large step.
void useCalculatorStyle();

// Type as the layout was drawn for it: a size in points at the layout's 96 pixels to the
// inch (1440 twips, 15 to the pixel), held in pixels. A point size would grow with the
// desktop's font resolution while the layout in twips stays; pixels keep the type in
// proportion to the layout, and the desktop's scaling enlarges both together. Every
// attribute is set, so that the application's font cannot change any of it.
QFont layoutFont(const QString& family, qreal points, bool bold = false);
// The same, for a role of the windows' tables; and a size in points as whole pixels.
QFont layoutFont(forms::TypeRole role);
int layoutPixels(qreal points);

// What a control without a font of its own uses: the run time's 8-point sans serif.
QFont defaultLayoutFont();

// A complete light colour scheme on the given background: black text on it, black on white
// in the boxes, black on light grey buttons. Every role is set in every colour group, so
// that a dark or high-contrast application palette cannot put its light text on this
// background, nor any of its colours beside these.
QPalette lightSchemeOn(const QColor& background);

// Gives a top-level window the size its layout is drawn for. Where the windowing system
// honours size hints (X11, offscreen) the size is fixed. Under Wayland a maximized or
// full-screen window must take the size the compositor configures, and Qt 6.4 would first
// clamp it to a fixed size, which the compositor punishes by ending the connection: there
// the window gets no size limits, takes a size imposed in those two states with every
// control left where the layout puts it, and goes back to its own size on any other resize.
void holdLayoutSize(QWidget* window, QSize size);

// The system's bell, for a refused value. Each ring is counted: a bell leaves no other trace
// a test could see through the windows.
void ringBell();
int bellsRung();

} // namespace steer
