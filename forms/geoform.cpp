// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "geoform.h"

#include "layout.h"
#include "handlertrace.h"

#include <cmath>
#include <optional>

namespace steer::forms {

namespace {

// The diagram: 5.4 user units to the millimetre, the wheel standing on the ground line
// at y 6500 and centred on x 2500, a steering axis 6800 units long.
constexpr double kUnitsPerMillimetre = 5.4;
constexpr double kCentreX = 2500;
constexpr double kGroundY = 6500;
constexpr double kAxisLength = 6800;
constexpr double kAxleHalfHeight = 100;

constexpr double x(double twips)
{
    return kGeoScale.xFromTwips(twips);
}
constexpr double y(double twips)
{
    return kGeoScale.yFromTwips(twips);
}

// Where the trail marks end below the ground line, and where the ground line ends, in twips.
constexpr double kTrailMarkBottom = 6600;
constexpr double kGroundEnd = 4942;
// Room around the side view's parts for their strokes, in twips.
constexpr double kSideViewMargin = 60;

} // namespace

TwipsRect sideViewBounds()
{
    const double maxWheel = kDesignLimits.Diameter.Max * kUnitsPerMillimetre;
    // The ground line runs from the left edge past the largest wheel, the trail marks and
    // the offset line; the largest wheel reaches highest.
    const double right = kGroundEnd + kSideViewMargin;
    const double top = (kGroundY - maxWheel) * kGeoScale.twipsPerUnitY - kSideViewMargin;
    const double bottom = kTrailMarkBottom + kSideViewMargin;
    return {0, static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom - static_cast<int>(top))};
}

fmGeo::fmGeo()
    : scDiameter("scDiameter", kDesignLimits.Diameter.Min, kDesignLimits.Diameter.Max, 50, 635)
    , scRake("scRake", kDesignLimits.Rake.Min, kDesignLimits.Rake.Max, 10, 24)
    , scTrail("scTrail", kDesignLimits.Trail.Min, kDesignLimits.Trail.Max, 13, 102)
    , scOffset("scOffset", kDesignLimits.Offset.Min, kDesignLimits.Offset.Max, 26, 0)
    , lnRake("lnRake", x(1920), y(6082), x(5520), y(600))
    , lnTrail("lnTrail", x(1920), y(4320), x(1935), y(kTrailMarkBottom))
    , lnTread("lnTread", x(2471), y(4320), x(2471), y(kTrailMarkBottom))
    , lnOffset("lnOffset", x(2471), y(4320), x(2880), y(4560))
    , Line1("Line1", x(0), y(6082), x(kGroundEnd), y(6082))
    , clDiameter("clDiameter", x(-120), y(840), x(5415), y(5295))
    , clAxle("clAxle", x(2372), y(4200), x(198), y(187))
{
    // Placeholders; the first refresh replaces them before the window shows.
    for (TextBox* b : {&txinDiameter, &txRake, &txinTrail, &txinOffset})
        b->setText(u"Text2");
    for (TextBox* b : {&txmmDiameter, &txmmTrail, &txmmOffset})
        b->setText(u"Text1");

    // Tab order: boxes from the top row down, scroll bars from the bottom row up, the
    // option group as one stop, the labels (never the focus), then the tyre-size button.
    controls_ = {&txinDiameter, &txmmDiameter, &txRake,   &txinTrail, &txmmTrail,  &txinOffset,
                 &txmmOffset,   &scOffset,     &scTrail,  &scRake,    &scDiameter, &opWheel,
                 &opRake,       &opTrail,      &opOffset, &mm1,       &in1,        &in2,
                 &mm2,          &in3,          &mm3,      &deg,       &comTire,    &lnRake,
                 &lnTrail,      &lnTread,      &lnOffset, &Line1,     &clDiameter, &clAxle};
    connectHandlers();
}

void fmGeo::attach(GeoSeat& seat)
{
    Form::attach(seat);
}

void fmGeo::connectHandlers()
{
    opWheel.Click = [this] { opWheel_Click(); };
    opRake.Click = [this] { opRake_Click(); };
    opTrail.Click = [this] { opTrail_Click(); };
    opOffset.Click = [this] { opOffset_Click(); };

    scDiameter.Change = [this] { scDiameter_Change(); };
    scDiameter.Scroll = [this] { scDiameter_Scroll(); };
    scRake.Change = [this] { scRake_Change(); };
    scRake.Scroll = [this] { scRake_Scroll(); };
    scTrail.Change = [this] { scTrail_Change(); };
    scTrail.Scroll = [this] { scTrail_Scroll(); };
    scOffset.Change = [this] { scOffset_Change(); };
    scOffset.Scroll = [this] { scOffset_Scroll(); };

    txinDiameter.LostFocus = [this] { txinDiameter_lostfocus(); };
    txmmDiameter.LostFocus = [this] { txmmDiameter_lostfocus(); };
    txRake.LostFocus = [this] { txRake_lostfocus(); };
    txinTrail.LostFocus = [this] { txinTrail_lostfocus(); };
    txmmTrail.LostFocus = [this] { txmmTrail_lostfocus(); };
    txinOffset.LostFocus = [this] { txinOffset_lostfocus(); };
    txmmOffset.LostFocus = [this] { txmmOffset_lostfocus(); };

    txinDiameter.KeyPress = [this](short& k) { txindiameter_KeyPress(k); };
    txmmDiameter.KeyPress = [this](short& k) { txmmdiameter_KeyPress(k); };
    txRake.KeyPress = [this](short& k) { txrake_KeyPress(k); };
    txinTrail.KeyPress = [this](short& k) { txintrail_KeyPress(k); };
    txmmTrail.KeyPress = [this](short& k) { txmmtrail_KeyPress(k); };
    txinOffset.KeyPress = [this](short& k) { txinOffset_KeyPress(k); };
    txmmOffset.KeyPress = [this](short& k) { txmmOffset_KeyPress(k); };

    comTire.Click = [this] { comTire_Click(); };
}

// ---- Start-up -------------------------------------------------------------------------

void fmGeo::Form_Load()
{
    HandlerTrace trace("Form_Load");
    quantities_.Diameter = 635;
    quantities_.Rake = 25;
    quantities_.Trail = 96;
    opOffset.setValue(true); // runs opOffset_Click at once
    scOffset.setEnabled(false);
    txinOffset.setLocked(true);
    txmmOffset.setLocked(true);
    CALC(quantities_, SolveFor());
    UPDATE();
}

// ---- Choice of the unknown ------------------------------------------------------------

void fmGeo::opWheel_Click()
{
    HandlerTrace trace("opWheel_Click");
    fitControlsToUnknown(Quantity::Diameter);
}

void fmGeo::opRake_Click()
{
    HandlerTrace trace("opRake_Click");
    fitControlsToUnknown(Quantity::Rake);
}

void fmGeo::opTrail_Click()
{
    HandlerTrace trace("opTrail_Click");
    fitControlsToUnknown(Quantity::Trail);
}

void fmGeo::opOffset_Click()
{
    HandlerTrace trace("opOffset_Click");
    fitControlsToUnknown(Quantity::Offset);
}

void fmGeo::fitControlsToUnknown(Quantity unknown)
{
    // The unknown is shown but cannot be entered; the tyre-size estimate is offered only
    // while the diameter is an input.
    comTire.setEnabled(unknown != Quantity::Diameter);
    scDiameter.setEnabled(unknown != Quantity::Diameter);
    scRake.setEnabled(unknown != Quantity::Rake);
    scTrail.setEnabled(unknown != Quantity::Trail);
    scOffset.setEnabled(unknown != Quantity::Offset);
    txinDiameter.setLocked(unknown == Quantity::Diameter);
    txmmDiameter.setLocked(unknown == Quantity::Diameter);
    txRake.setLocked(unknown == Quantity::Rake);
    txinTrail.setLocked(unknown == Quantity::Trail);
    txmmTrail.setLocked(unknown == Quantity::Trail);
    txinOffset.setLocked(unknown == Quantity::Offset);
    txmmOffset.setLocked(unknown == Quantity::Offset);
    if (displayChanged)
        displayChanged();
}

// ---- Value entry ----------------------------------------------------------------------

void fmGeo::scDiameter_Change()
{
    HandlerTrace trace("scDiameter_Change");
    barChanged(scDiameter, Quantity::Diameter);
}

void fmGeo::scDiameter_Scroll()
{
    HandlerTrace trace("scDiameter_Scroll");
    scDiameter_Change();
}

void fmGeo::scRake_Change()
{
    HandlerTrace trace("scRake_Change");
    barChanged(scRake, Quantity::Rake);
}

void fmGeo::scRake_Scroll()
{
    HandlerTrace trace("scRake_Scroll");
    scRake_Change();
}

void fmGeo::scTrail_Change()
{
    HandlerTrace trace("scTrail_Change");
    barChanged(scTrail, Quantity::Trail);
}

void fmGeo::scTrail_Scroll()
{
    HandlerTrace trace("scTrail_Scroll");
    scTrail_Change();
}

void fmGeo::scOffset_Change()
{
    HandlerTrace trace("scOffset_Change");
    barChanged(scOffset, Quantity::Offset);
}

void fmGeo::scOffset_Scroll()
{
    HandlerTrace trace("scOffset_Scroll");
    scOffset_Change();
}

void fmGeo::barChanged(const ScrollBar& bar, Quantity changed)
{
    // The bar as it stands now: with nesting, it may have moved again since it raised this.
    enter(changed, bar.Value(), Entry::ScrollBar);
}

void fmGeo::txinDiameter_lostfocus()
{
    HandlerTrace trace("txinDiameter_lostfocus");
    boxLeft(txinDiameter, Quantity::Diameter, kMillimetresPerInch);
}

void fmGeo::txmmDiameter_lostfocus()
{
    HandlerTrace trace("txmmDiameter_lostfocus");
    boxLeft(txmmDiameter, Quantity::Diameter, 1);
}

void fmGeo::txRake_lostfocus()
{
    HandlerTrace trace("txRake_lostfocus");
    boxLeft(txRake, Quantity::Rake, 1);
}

void fmGeo::txinTrail_lostfocus()
{
    HandlerTrace trace("txinTrail_lostfocus");
    boxLeft(txinTrail, Quantity::Trail, kMillimetresPerInch);
}

void fmGeo::txmmTrail_lostfocus()
{
    HandlerTrace trace("txmmTrail_lostfocus");
    boxLeft(txmmTrail, Quantity::Trail, 1);
}

void fmGeo::txinOffset_lostfocus()
{
    HandlerTrace trace("txinOffset_lostfocus");
    boxLeft(txinOffset, Quantity::Offset, kMillimetresPerInch);
}

void fmGeo::txmmOffset_lostfocus()
{
    HandlerTrace trace("txmmOffset_lostfocus");
    boxLeft(txmmOffset, Quantity::Offset, 1);
}

void fmGeo::boxLeft(const TextBox& box, Quantity changed, double toMillimetres)
{
    const std::optional<double> typed = textToNumber(box.Text(), seat().numberSymbols());
    const double value = typed ? *typed * toMillimetres : 0.0;
    if (!typed || !std::isfinite(value)) {
        // Not a number: keep every quantity as it was and show them again.
        seat().beep();
        UPDATE();
        return;
    }
    enter(changed, value, Entry::TextBox);
}

void fmGeo::enter(Quantity changed, double value, Entry from)
{
    const bool gaveWay = enterValue(quantities_, changed, value, from, SolveFor(), limits());
    if (valueTaken)
        valueTaken(changed, gaveWay);
    UPDATE();
}

void fmGeo::txindiameter_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txmmdiameter_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txrake_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txintrail_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txmmtrail_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txinOffset_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::txmmOffset_KeyPress(short& KeyAscii)
{
    enterMovesOn(KeyAscii);
}

void fmGeo::enterMovesOn(short KeyAscii)
{
    // Enter takes the value in by moving on, as Tab would; the box keeps the key.
    if (KeyAscii == 13)
        seat().sendTab();
}

void fmGeo::comTire_Click()
{
    HandlerTrace trace("comTire_Click");
    // One tyre-size window at most, modeless; showing it again leaves its texts alone.
    geoSeat().showTire();
}

void fmGeo::Form_Click()
{
    HandlerTrace trace("Form_Click");
    seat().sendTab();
}

// ---- The model, with the unknown and the limits read from the controls --------------

Quantity fmGeo::SolveFor() const
{
    return unknownFrom(opOffset.Value(), opWheel.Value(), opTrail.Value());
}

Limits fmGeo::limits() const
{
    auto range = [](const ScrollBar& bar) {
        return Range{static_cast<std::int16_t>(bar.Min()), static_cast<std::int16_t>(bar.Max())};
    };
    return {range(scDiameter), range(scRake), range(scTrail), range(scOffset)};
}

// ---- The refresh ----------------------------------------------------------------------

void fmGeo::UPDATE()
{
    // Each row reads its quantity as it stands when the row runs: a scroll bar moved by an
    // earlier row has run a whole change sequence, nested, in between.
    const NumberSymbols symbols = seat().numberSymbols();
    DIAMETER();
    TRAIL();
    RAKE();
    OFFSET();
    txinDiameter.setText(formatFixed(quantities_.Diameter / kMillimetresPerInch, 2, symbols));
    txmmDiameter.setText(formatFixed(quantities_.Diameter, 0, symbols));
    showPosition(scDiameter, quantities_.Diameter);
    txRake.setText(formatFixed(quantities_.Rake, 1, symbols));
    showPosition(scRake, quantities_.Rake);
    txinTrail.setText(formatFixed(quantities_.Trail / kMillimetresPerInch, 2, symbols));
    txmmTrail.setText(formatFixed(quantities_.Trail, 0, symbols));
    showPosition(scTrail, quantities_.Trail);
    txinOffset.setText(formatFixed(quantities_.Offset / kMillimetresPerInch, 2, symbols));
    txmmOffset.setText(formatFixed(quantities_.Offset, 0, symbols));
    showPosition(scOffset, quantities_.Offset);
    if (displayChanged)
        displayChanged();
}

void fmGeo::showPosition(ScrollBar& bar, double value)
{
    // A new position raises the bar's change handling inside this call.
    bar.setValue(scrollPosition(value, bar.Min(), bar.Max()));
}

// Each procedure goes on from the coordinates as the elements hold them, in single
// precision, not from the values it computed.

void fmGeo::DIAMETER()
{
    clDiameter.setWidth(quantities_.Diameter * kUnitsPerMillimetre);
    clDiameter.setHeight(clDiameter.Width());
    clDiameter.setLeft(kCentreX - double(clDiameter.Width()) / 2);
    clDiameter.setTop(kGroundY - double(clDiameter.Height()));
    clAxle.setTop(kGroundY - double(clDiameter.Height()) / 2 - kAxleHalfHeight);
    lnTread.setY1(double(clAxle.Top()) + kAxleHalfHeight);
    lnOffset.setY1(double(clAxle.Top()) + kAxleHalfHeight);
    lnTrail.setY1(lnTread.Y1());
}

void fmGeo::TRAIL()
{
    lnTrail.setX1(kCentreX - quantities_.Trail * kUnitsPerMillimetre);
    lnTrail.setX2(lnTrail.X1());
    lnRake.setX1(lnTrail.X1());
}

void fmGeo::RAKE()
{
    const double r = radians(quantities_.Rake);
    lnRake.setX2(std::sin(r) * kAxisLength + double(lnRake.X1()));
    lnRake.setY2(double(lnRake.Y1()) - std::cos(r) * kAxisLength);
}

void fmGeo::OFFSET()
{
    // At right angles to the steering axis: right and down for a positive offset.
    const double r = radians(quantities_.Rake);
    lnOffset.setX2(std::cos(r) * quantities_.Offset * kUnitsPerMillimetre + double(lnOffset.X1()));
    lnOffset.setY2(std::sin(r) * quantities_.Offset * kUnitsPerMillimetre + double(lnOffset.Y1()));
}

} // namespace steer::forms
