// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A window of the forms run time, apart from any toolkit: its controls in tab order, where
// a Tab lands, and what its handlers ask of the desk.
#pragma once

#include "runtime.h"
#include "text/numbers.h"

#include <vector>

namespace steer::forms {

// The calculator's two windows, each by its form's name.
enum class Window { fmGeo, fmTire };
const char* windowName(Window window);

// A window's seat at the desk: what its handlers ask of the desk (forms/desk.h), which asks
// the toolkit's screen in turn.
class Seat {
public:
    virtual ~Seat() = default;
    // Queues one Tab keystroke: it moves the focus once the running handler has returned.
    virtual void sendTab() = 0;
    virtual void beep() = 0;
    // Gives the keyboard focus to a control of this window; a hidden window keeps it for
    // when it shows again.
    virtual void setFocus(Control& control) = 0;
    virtual void selectAll(TextBox& box) = 0;
    // Hides the window, keeping it and its controls as they are.
    virtual void hide() = 0;
    // The symbols of the user's locale, read whenever a number is written or read.
    virtual NumberSymbols numberSymbols() const = 0;
};

class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    // Every control of the window, in tab-index order; controls that never take the focus
    // (labels, lines, circles) come after those that may.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const char* name) const;

    // Where a Tab from the given control lands (from nothing: the first stop; backwards for
    // Shift and Tab): the next control in tab order that takes the focus as things stand,
    // disabled controls skipped, the option buttons one stop at the selected one, wrapping
    // round. Null when nothing takes the focus.
    Control* tabTarget(const Control* from, bool backwards = false) const;

    // The window's seat at the desk; set before the window's load event.
    void attach(Seat& seat) { seat_ = &seat; }

protected:
    Seat& seat() const { return *seat_; }
    std::vector<Control*> controls_;

private:
    Seat* seat_ = nullptr;
};

} // namespace steer::forms
