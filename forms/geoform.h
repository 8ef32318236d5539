// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's main window: it owns the four quantities, shows each in its text boxes
// and on its scroll bar, lets the user choose the unknown, and draws the side view of
// wheel, axle, steering axis, trail and offset. Its handlers are named after control and
// event; the desktop or the page raises them and shows the controls.
#pragma once

#include "runtime.h"
#include "controltable.h"
#include "form.h"
#include "geometry.h"

#include <functional>

namespace steer::forms {

class fmTire;

// What the main window asks of the desk beyond any window's seat.
class GeoSeat : public Seat {
public:
    // Shows the tyre-size window, creating it (with a new fmTire) if it does not exist, or
    // brings it to the front as it is; either way it takes the keyboard.
    virtual void showTire() = 0;
};

// The part of the diagram that shows the front end at every value within the limits: the
// ground line, the largest wheel, the trail marks and the offset line, and the steering
// axis where it meets the ground (above, the axis leaves it). In twips of the client area.
TwipsRect sideViewBounds();

class fmGeo : public Form {
public:
    fmGeo();

    // The seat is attached first, then the load event is raised, before the window shows.
    void attach(GeoSeat& seat);
    void Form_Load();

    const Geometry& quantities() const { return quantities_; }
    // The unknown: whichever option button is selected.
    Quantity SolveFor() const;

    // A click on the window's bare background.
    void Form_Click();
    // What the tyre-size window calls after writing an estimate into txmmDiameter.
    void txmmDiameter_lostfocus();

    // Told after every refresh and every change of the unknown.
    std::function<void()> displayChanged;
    // Told of every value taken in, from a box or a bar, before the refresh shows it: the
    // quantity changed, and whether the value gave way at a limit.
    std::function<void(Quantity changed, bool gaveWay)> valueTaken;

    // Text boxes, top row down.
    TextBox txinDiameter{"txinDiameter"};
    TextBox txmmDiameter{"txmmDiameter"};
    TextBox txRake{"txRake"};
    TextBox txinTrail{"txinTrail"};
    TextBox txmmTrail{"txmmTrail"};
    TextBox txinOffset{"txinOffset"};
    TextBox txmmOffset{"txmmOffset"};

    // Each bar's range is its quantity's limits: the window reads them back from the bars.
    ScrollBar scDiameter;
    ScrollBar scRake;
    ScrollBar scTrail;
    ScrollBar scOffset;

    OptionButton opWheel{"opWheel", kGeoTable.caption("opWheel")};
    OptionButton opRake{"opRake", kGeoTable.caption("opRake")};
    OptionButton opTrail{"opTrail", kGeoTable.caption("opTrail")};
    OptionButton opOffset{"opOffset", kGeoTable.caption("opOffset")};
    OptionGroup options{{&opWheel, &opRake, &opTrail, &opOffset}};

    CommandButton comTire{"comTire", kGeoTable.caption("comTire")};

    Label in1{"in1", kGeoTable.caption("in1")};
    Label mm1{"mm1", kGeoTable.caption("mm1")};
    Label deg{"deg", kGeoTable.caption("deg")};
    Label in2{"in2", kGeoTable.caption("in2")};
    Label mm2{"mm2", kGeoTable.caption("mm2")};
    Label in3{"in3", kGeoTable.caption("in3")};
    Label mm3{"mm3", kGeoTable.caption("mm3")};

    Line lnRake;
    Line lnTrail;
    Line lnTread;
    Line lnOffset;
    Line Line1;
    CircleShape clDiameter;
    CircleShape clAxle;

private:
    GeoSeat& geoSeat() const { return static_cast<GeoSeat&>(seat()); }
    void connectHandlers();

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

    void comTire_Click();

    // The change sequence: the new value is stored, the unknown solved, the changed
    // quantity checked against the limits, and everything shown again.
    void barChanged(const ScrollBar& bar, Quantity changed);
    void boxLeft(const TextBox& box, Quantity changed, double toMillimetres);
    void enter(Quantity changed, double value, Entry from);
    void enterMovesOn(short KeyAscii);

    Limits limits() const;

    // The refresh and its diagram procedures.
    void UPDATE();
    void DIAMETER();
    void TRAIL();
    void RAKE();
    void OFFSET();
    void showPosition(ScrollBar& bar, double value);

    Geometry quantities_;
};

} // namespace steer::forms
