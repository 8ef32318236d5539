// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the calculator's windows tell a screen reader and the pointer: what each window is,
// a name, a description and a one-line tooltip for every control, and which box each unit
// label belongs to.
#pragma once

namespace steer {

class QtGeoWindow;
class QtTireWindow;

// Makes the main window a frame and the tyre-size window a dialog to a screen reader, where
// Qt would report either as a bare "filler" pane. Qt keeps the first accessible interface it
// makes for a widget, and while a screen reader listens it makes one for any widget that
// announces a change, a window being built included; so each window calls this first thing
// in its constructor. Later calls do nothing.
void presentWindows();

// Names, describes and gives a tooltip to every control of the main window, and makes
// each unit label the label of its box. The window's own description then states the four
// quantities the diagram shows and which of them is the unknown, kept current from its
// displayChanged signal.
void describeMainWindow(QtGeoWindow* window);

// The same for the tyre-size window's boxes, separators and button.
void describeTireWindow(QtTireWindow* window);

} // namespace steer
