// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's main window on the desktop: Qt widgets showing the main window's form,
// which owns the four quantities and runs every handler. This face builds the widgets where
// the layout puts them, passes the user's actions in, and draws the side view.
#pragma once

#include "desk.h"
#include "geoform.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace steer {

class QtTireWindow;

class QtGeoWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Diameter READ Diameter)
    Q_PROPERTY(double Rake READ Rake)
    Q_PROPERTY(double Trail READ Trail)
    Q_PROPERTY(double Offset READ Offset)

public:
    explicit QtGeoWindow(QWidget* parent = nullptr);
    ~QtGeoWindow() override;

    double Diameter() const { return form().quantities().Diameter; }
    double Rake() const { return form().quantities().Rake; }
    double Trail() const { return form().quantities().Trail; }
    double Offset() const { return form().quantities().Offset; }

    // The unknown: whichever option button is selected.
    Quantity SolveFor() const { return form().SolveFor(); }

    // The form this window shows; the tyre-size window hands its estimate to it.
    forms::fmGeo& form() { return desk_.geo(); }
    const forms::fmGeo& form() const { return desk_.geo(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Closing the main window ends the program and closes the tyre-size window with it.
    void closeEvent(QCloseEvent* event) override;
    // A real Tab or Shift+Tab: the desk moves the focus in the form's order.
    bool focusNextPrevChild(bool next) override;

private:
    class Face;

    void buildControls();
    void buildDiagram();

    // Both windows' forms and the run time's rules around them.
    forms::Desk desk_{forms::Desk::PastTheEnds::Wrap};
    forms::fmGeo& form_ = desk_.geo();
    std::unique_ptr<Face> face_;
    bool backgroundPressed_ = false;
    // Created on first use; gone again once the user closes it.
    QPointer<QtTireWindow> tire_;
};

} // namespace steer
