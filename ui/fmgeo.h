// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's main window. It owns the four quantities, shows each in its text boxes
// and on its scroll bar, lets the user choose the unknown, and draws the side view of
// wheel, axle, steering axis, trail and offset.
#pragma once

#include "controls.h"
#include "diagram.h"
#include "geometry.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace steer {

class fmTire;

class fmGeo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double Diameter READ Diameter)
    Q_PROPERTY(double Rake READ Rake)
    Q_PROPERTY(double Trail READ Trail)
    Q_PROPERTY(double Offset READ Offset)

public:
    explicit fmGeo(QWidget* parent = nullptr);

    double Diameter() const { return quantities_.Diameter; }
    double Rake() const { return quantities_.Rake; }
    double Trail() const { return quantities_.Trail; }
    double Offset() const { return quantities_.Offset; }

    // The millimetre diameter box and its lost-focus handling are what the tyre-size
    // window uses: it writes an estimate into the box and then takes it in, as if the
    // user had typed it there and left.
    TextBox* txmmDiameterBox() const { return txmmDiameter; }
    void txmmDiameter_lostfocus();

    // The unknown: whichever option button is selected.
    Quantity SolveFor() const;

signals:
    // What the window shows has changed: the quantities after a refresh, or the unknown.
    void displayChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Closing the main window ends the program and closes the tyre-size window with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildDiagram();
    void connectHandlers();

    void Form_Load();
    void Form_Click();

    void opWheel_Click();
    void opRake_Click();
    void opTrail_Click();
    void opOffset_Click();
    // The settings every solve-mode handler makes, all of them, in this order.
    void fitControlsToUnknown(Quantity unknown);

    void scDiameter_Change();
    void scDiameter_Scroll();
    void scRake_Change();
    void scRake_Scroll();
    void scTrail_Change();
    void scTrail_Scroll();
    void scOffset_Change();
    void scOffset_Scroll();

    void txinDiameter_lostfocus();
    void txRake_lostfocus();
    void txinTrail_lostfocus();
    void txmmTrail_lostfocus();
    void txinOffset_lostfocus();
    void txmmOffset_lostfocus();

    void txindiameter_KeyPress(short& KeyAscii);
    void txmmdiameter_KeyPress(short& KeyAscii);
    void txrake_KeyPress(short& KeyAscii);
    void txintrail_KeyPress(short& KeyAscii);
    void txmmtrail_KeyPress(short& KeyAscii);
    void txinOffset_KeyPress(short& KeyAscii);
    void txmmOffset_KeyPress(short& KeyAscii);

    // The change sequence: the new value is stored, the unknown solved, the changed
    // quantity checked against the limits, and everything shown again.
    void barChanged(ScrollBar* bar, Quantity changed);
    void boxLeft(TextBox* box, Quantity changed, double toMillimetres);
    void enterMovesOn(short KeyAscii);

    void comTire_Click();

    Limits limits() const;

    // The refresh and its diagram procedures.
    void UPDATE();
    void DIAMETER();
    void TRAIL();
    void RAKE();
    void OFFSET();
    void showPosition(ScrollBar* bar, double value);

    Geometry quantities_;
    UserScale scale_;
    bool backgroundPressed_ = false;
    // Created on first use; gone again once the user closes it.
    QPointer<fmTire> tire_;

    TextBox* txinDiameter = nullptr;
    TextBox* txmmDiameter = nullptr;
    TextBox* txRake = nullptr;
    TextBox* txinTrail = nullptr;
    TextBox* txmmTrail = nullptr;
    TextBox* txinOffset = nullptr;
    TextBox* txmmOffset = nullptr;

    ScrollBar* scDiameter = nullptr;
    ScrollBar* scRake = nullptr;
    ScrollBar* scTrail = nullptr;
    ScrollBar* scOffset = nullptr;

    OptionButton* opWheel = nullptr;
    OptionButton* opRake = nullptr;
    OptionButton* opTrail = nullptr;
    OptionButton* opOffset = nullptr;

    CommandButton* comTire = nullptr;

    Line* lnRake = nullptr;
    Line* lnTrail = nullptr;
    Line* lnTread = nullptr;
    Line* lnOffset = nullptr;
    Line* Line1 = nullptr;
    CircleShape* clDiameter = nullptr;
    CircleShape* clAxle = nullptr;
};

} // namespace steer
