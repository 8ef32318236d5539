// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the calculator's windows tell a screen reader and the pointer: what each window is,
// a name, a description and a one-line tooltip for every control, and which box each unit
// label belongs to.
#pragma once

class QMetaObject;
class QWidget;

namespace steer {

namespace forms {
class fmGeo;
}

// What a window is to a screen reader: the main window a frame (the announcer among its
// children), the tyre-size window a dialog.
enum class WindowRole { Frame, Dialog };

// Makes every window of the class what the role says to a screen reader, where Qt would
// report it as a bare "filler" pane. Qt keeps the first accessible interface it makes for a
// widget, and while a screen reader listens it makes one for any widget that announces a
// change, a window being built included; so each window calls this first thing in its
// constructor. Later calls for the same class change nothing.
void presentWindow(const QMetaObject& windowClass, WindowRole role);

// Names, describes and gives a tooltip to every control of the main window, showing the
// form, and makes each unit label the label of its box. The window's own description, the
// four quantities the diagram shows and which of them is the unknown, is the desk's to tell
// (DeskScreen::described, whenever it changes).
void describeMainWindow(QWidget* window, const forms::fmGeo& form);

// The same for the tyre-size window's boxes, separators and button, and its description.
void describeTireWindow(QWidget* window);

} // namespace steer
