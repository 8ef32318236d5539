// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's main window on the desktop: Qt widgets showing the desk's main form, which
// owns the four quantities and runs every handler. This window builds the widgets where the
// layout puts them, tells the desk what the user does to the window itself, and draws the side
// view. The desktop's screen (deskscreen.h) makes it, beside the tyre-size window.
#pragma once

#include "desk.h"
#include "geoform.h"

#include <QWidget>

namespace steer {

class QtGeoWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Diameter READ Diameter)
    Q_PROPERTY(double Rake READ Rake)
    Q_PROPERTY(double Trail READ Trail)
    Q_PROPERTY(double Offset READ Offset)

public:
    // Made hidden, its widgets showing the form; what the user does goes to the desk.
    QtGeoWindow(forms::fmGeo& form, forms::Desk& desk);
    ~QtGeoWindow() override;

    double Diameter() const { return form_.quantities().Diameter; }
    double Rake() const { return form_.quantities().Rake; }
    double Trail() const { return form_.quantities().Trail; }
    double Offset() const { return form_.quantities().Offset; }

    // The unknown: whichever option button is selected.
    Quantity SolveFor() const { return form_.SolveFor(); }

    // The form this window shows.
    forms::fmGeo& form() { return form_; }
    const forms::fmGeo& form() const { return form_; }

signals:
    // The user closes the window: the program ends, and the tyre-size window closes with it.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A real Tab or Shift+Tab: the desk moves the focus in the form's order.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void buildDiagram();

    forms::fmGeo& form_;
    forms::Desk& desk_;
    bool backgroundPressed_ = false;
};

} // namespace steer
