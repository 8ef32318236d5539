// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window on the desktop: Qt widgets showing its form, which turns a metric
// tyre size into a wheel diameter and hands it to the main window.
#pragma once

#include "tireform.h"

#include <QWidget>

#include <memory>

namespace steer {

class QtGeoWindow;

class QtTireWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, as a window of its own beside the main window. Closing it with its
    // close box destroys it, form and all; it is closed and destroyed with the main window.
    explicit QtTireWindow(QtGeoWindow* owner);
    ~QtTireWindow() override;

private:
    class Face;

    void buildControls();
    void placeBesideOwner();

    QtGeoWindow* owner_;
    forms::fmTire form_;
    std::unique_ptr<Face> face_;
};

} // namespace steer
