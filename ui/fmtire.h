// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window on the desktop: Qt widgets showing its form, which turns a metric
// tyre size into a wheel diameter and hands it to the main window. The desktop's screen
// (deskscreen.h) makes it when the desk asks, beside the main window.
#pragma once

#include "desk.h"
#include "tireform.h"

#include <QWidget>

namespace steer {

class QtTireWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, as a window of its own beside its owner (the main window), showing the
    // form the desk has made. Closing it with its close box has the desk drop it, form and
    // all; it is closed with the main window, and destroyed with it at the latest.
    QtTireWindow(QWidget* owner, forms::fmTire& form, forms::Desk& desk);
    ~QtTireWindow() override;

    // Its widgets stop passing anything to the form, which goes.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: the desk decides, and closes the window as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
    // A real Tab or Shift+Tab: the desk moves the focus in the form's order.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void placeBesideOwner();

    QWidget* owner_;
    forms::fmTire& form_;
    forms::Desk& desk_;
    // Until the desk drops the window: a close after that is the desk's own.
    bool attached_ = true;
};

} // namespace steer
