// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A text box as a screen reader reads it: the line edit's own text, state and editing, with
// two things Qt 6.4 gets in the way of.
//  - Its name is its own ("Trail in millimetres"): the unit label beside it is its label
//    (label for) but the box reports no labelled-by relation, from which Orca would take
//    the label's caption, "millimetres", as the box's name.
//  - Its text has one run of attributes covering the whole of it. Qt 6.4's line edit
//    reports an empty run at every offset, and Orca 43, building the line it speaks from
//    the runs, leaves out the last character: "63" for 635.
#pragma once

class QAccessibleInterface;

namespace steer {

class QtTextBox;

QAccessibleInterface* boxAccessible(QtTextBox* box);

} // namespace steer
