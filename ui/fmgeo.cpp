// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "fmgeo.h"

#include "accessibility.h"
#include "desktop.h"
#include "fmtire.h"
#include "numbers.h"
#include "trace.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace steer {

namespace {

// The diagram: 5.4 user units to the millimetre, the wheel standing on the ground line
// at y 6500 and centred on x 2500, a steering axis 6800 units long.
constexpr double kUnitsPerMillimetre = 5.4;
constexpr double kCentreX = 2500;
constexpr double kGroundY = 6500;
constexpr double kAxisLength = 6800;
constexpr double kAxleHalfHeight = 100;

// 10000 units across and 8000 down a client area of 9885 by 7485 twips.
constexpr UserScale kUserScale{9885.0 / 10000, 7485.0 / 8000};

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

} // namespace

fmGeo::fmGeo(QWidget* parent)
    : QWidget(parent)
    , scale_(kUserScale)
{
    presentWindows();
    setObjectName(QStringLiteral("fmGeo"));
    setWindowTitle(QStringLiteral("Steerwise Calculator"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    holdLayoutSize(this, twips(0, 0, 9885, 7485).size());
    // The light grey background brings its own text and control colours, and the type is
    // the size the layout was drawn for: neither the desktop's palette nor its font size
    // reaches this window's controls.
    setPalette(lightSchemeOn(QColor(224, 224, 224)));
    setAutoFillBackground(true);
    setFont(defaultLayoutFont());

    buildDiagram();
    buildControls();
    connectHandlers();
    Form_Load();
    describeMainWindow(this);
    txinDiameter->setFocus(Qt::OtherFocusReason);
}

void fmGeo::buildControls()
{
    auto box = [this](const char* name, int left, int top) {
        auto* b = new TextBox(QString::fromLatin1(name), this);
        b->setGeometry(twips(left, top, 735, 285));
        b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return b;
    };
    txinDiameter = box("txinDiameter", 7560, 3120);
    txmmDiameter = box("txmmDiameter", 8600, 3120);
    txRake = box("txRake", 7560, 4080);
    txinTrail = box("txinTrail", 7560, 5040);
    txmmTrail = box("txmmTrail", 8595, 5040);
    txinOffset = box("txinOffset", 7560, 6000);
    txmmOffset = box("txmmOffset", 8598, 6000);
    // Placeholders; the first refresh replaces them before the window shows.
    for (TextBox* b : {txinDiameter, txRake, txinTrail, txinOffset})
        b->setText(QStringLiteral("Text2"));
    for (TextBox* b : {txmmDiameter, txmmTrail, txmmOffset})
        b->setText(QStringLiteral("Text1"));

    // Each bar's range is its quantity's limits: the window reads them back from the bars.
    auto bar = [this](const char* name, Quantity q, int top, int large, int value) {
        const Range range = kDesignLimits.of(q);
        auto* s = new ScrollBar(QString::fromLatin1(name), range.Min, range.Max, large, value, this);
        s->setGeometry(twips(5640, top, 3975, 255));
        return s;
    };
    scDiameter = bar("scDiameter", Quantity::Diameter, 3480, 50, 635);
    scRake = bar("scRake", Quantity::Rake, 4440, 10, 24);
    scTrail = bar("scTrail", Quantity::Trail, 5400, 13, 102);
    scOffset = bar("scOffset", Quantity::Offset, 6360, 26, 0);

    const QFont optionFont = layoutFont(QStringLiteral("Bitstream Vera Sans"), 9.75, true);
    auto option = [&](const char* name, const char* caption, QColor colour, int top, int width) {
        auto* o = new OptionButton(QString::fromLatin1(name), QString::fromLatin1(caption), this);
        o->setGeometry(twips(5640, top, width, 255));
        o->setFont(optionFont);
        if (colour.isValid()) {
            // Only the caption's colour: everything else comes from the window's scheme.
            QPalette p;
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::ButtonText, colour);
            o->setPalette(p);
        }
        return o;
    };
    // Created in their order down the window, which is also the order the arrow keys take.
    opWheel = option("opWheel", "Diameter", QColor(), 3143, 1334);
    opRake = option("opRake", "Rake", kRed, 4080, 975);
    opTrail = option("opTrail", "Trail", kGreen, 5063, 855);
    opOffset = option("opOffset", "Offset", kBlue, 6023, 1095);

    comTire = new CommandButton(QStringLiteral("comTire"),
                                QStringLiteral("Estimate diameter from metric tire size"), this);
    comTire->setGeometry(twips(6360, 1800, 3015, 495));

    auto label = [this](const char* name, const char* caption, int left, int top, int width,
                        Qt::Alignment align) {
        auto* l = new Label(QString::fromLatin1(name), QString::fromLatin1(caption), this);
        l->setGeometry(twips(left, top, width, 255));
        l->setAlignment(align | Qt::AlignTop);
    };
    label("in1", " in", 8280, 3136, 255, Qt::AlignLeft);
    label("mm1", "mm", 9240, 3129, 375, Qt::AlignRight);
    label("deg", " degrees", 8280, 4080, 855, Qt::AlignLeft);
    label("in2", " in", 8280, 5056, 255, Qt::AlignLeft);
    label("mm2", "mm", 9240, 5049, 375, Qt::AlignRight);
    label("in3", " in", 8280, 6016, 255, Qt::AlignLeft);
    label("mm3", "mm", 9240, 6009, 375, Qt::AlignRight);

    // Boxes from the top row down, scroll bars from the bottom row up, the option group
    // as one stop, then the tyre-size button.
    const QList<QWidget*> order{txinDiameter, txmmDiameter, txRake, txinTrail, txmmTrail,
                                txinOffset, txmmOffset, scOffset, scTrail, scRake, scDiameter,
                                opWheel, opRake, opTrail, opOffset, comTire};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void fmGeo::buildDiagram()
{
    auto line = [this](const char* name, QColor colour, Qt::PenStyle style, int width, int x1,
                       int y1, int x2, int y2) {
        auto* l = new Line(QString::fromLatin1(name), colour, style, width, this);
        l->placeTwips(x1, y1, x2, y2, scale_);
        connect(l, &DiagramElement::changed, this, qOverload<>(&QWidget::update));
        return l;
    };
    lnRake = line("lnRake", kRed, Qt::DashLine, 1, 1920, 6082, 5520, 600);
    lnTrail = line("lnTrail", kGreen, Qt::SolidLine, 1, 1920, 4320, 1935, 6600);
    lnTread = line("lnTread", kGreen, Qt::SolidLine, 1, 2471, 4320, 2471, 6600);
    lnOffset = line("lnOffset", kBlue, Qt::SolidLine, 1, 2471, 4320, 2880, 4560);
    Line1 = line("Line1", Qt::black, Qt::SolidLine, 3, 0, 6082, 4942, 6082);

    auto circle = [this](const char* name, int outlineWidth, QColor fill, int left, int top,
                         int width, int height) {
        auto* c = new CircleShape(QString::fromLatin1(name), Qt::black, outlineWidth, fill, this);
        c->placeTwips(left, top, width, height, scale_);
        connect(c, &DiagramElement::changed, this, qOverload<>(&QWidget::update));
        return c;
    };
    clDiameter = circle("clDiameter", 2, QColor(), -120, 840, 5415, 5295);
    clAxle = circle("clAxle", 1, Qt::black, 2372, 4200, 198, 187);
}

void fmGeo::connectHandlers()
{
    connect(opWheel, &OptionButton::Click, this, &fmGeo::opWheel_Click);
    connect(opRake, &OptionButton::Click, this, &fmGeo::opRake_Click);
    connect(opTrail, &OptionButton::Click, this, &fmGeo::opTrail_Click);
    connect(opOffset, &OptionButton::Click, this, &fmGeo::opOffset_Click);

    connect(scDiameter, &ScrollBar::Change, this, &fmGeo::scDiameter_Change);
    connect(scDiameter, &ScrollBar::Scroll, this, &fmGeo::scDiameter_Scroll);
    connect(scRake, &ScrollBar::Change, this, &fmGeo::scRake_Change);
    connect(scRake, &ScrollBar::Scroll, this, &fmGeo::scRake_Scroll);
    connect(scTrail, &ScrollBar::Change, this, &fmGeo::scTrail_Change);
    connect(scTrail, &ScrollBar::Scroll, this, &fmGeo::scTrail_Scroll);
    connect(scOffset, &ScrollBar::Change, this, &fmGeo::scOffset_Change);
    connect(scOffset, &ScrollBar::Scroll, this, &fmGeo::scOffset_Scroll);

    connect(txinDiameter, &TextBox::LostFocus, this, &fmGeo::txinDiameter_lostfocus);
    connect(txmmDiameter, &TextBox::LostFocus, this, &fmGeo::txmmDiameter_lostfocus);
    connect(txRake, &TextBox::LostFocus, this, &fmGeo::txRake_lostfocus);
    connect(txinTrail, &TextBox::LostFocus, this, &fmGeo::txinTrail_lostfocus);
    connect(txmmTrail, &TextBox::LostFocus, this, &fmGeo::txmmTrail_lostfocus);
    connect(txinOffset, &TextBox::LostFocus, this, &fmGeo::txinOffset_lostfocus);
    connect(txmmOffset, &TextBox::LostFocus, this, &fmGeo::txmmOffset_lostfocus);

    connect(txinDiameter, &TextBox::KeyPress, this, &fmGeo::txindiameter_KeyPress);
    connect(txmmDiameter, &TextBox::KeyPress, this, &fmGeo::txmmdiameter_KeyPress);
    connect(txRake, &TextBox::KeyPress, this, &fmGeo::txrake_KeyPress);
    connect(txinTrail, &TextBox::KeyPress, this, &fmGeo::txintrail_KeyPress);
    connect(txmmTrail, &TextBox::KeyPress, this, &fmGeo::txmmtrail_KeyPress);
    connect(txinOffset, &TextBox::KeyPress, this, &fmGeo::txinOffset_KeyPress);
    connect(txmmOffset, &TextBox::KeyPress, this, &fmGeo::txmmOffset_KeyPress);

    connect(comTire, &CommandButton::Click, this, &fmGeo::comTire_Click);
}

// ---- Start-up -------------------------------------------------------------------------

void fmGeo::Form_Load()
{
    HandlerTrace trace("Form_Load");
    quantities_.Diameter = 635;
    quantities_.Rake = 25;
    quantities_.Trail = 96;
    opOffset->setChecked(true); // runs opOffset_Click at once
    scOffset->setEnabled(false);
    txinOffset->setLocked(true);
    txmmOffset->setLocked(true);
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
    comTire->setEnabled(unknown != Quantity::Diameter);
    scDiameter->setEnabled(unknown != Quantity::Diameter);
    scRake->setEnabled(unknown != Quantity::Rake);
    scTrail->setEnabled(unknown != Quantity::Trail);
    scOffset->setEnabled(unknown != Quantity::Offset);
    txinDiameter->setLocked(unknown == Quantity::Diameter);
    txmmDiameter->setLocked(unknown == Quantity::Diameter);
    txRake->setLocked(unknown == Quantity::Rake);
    txinTrail->setLocked(unknown == Quantity::Trail);
    txmmTrail->setLocked(unknown == Quantity::Trail);
    txinOffset->setLocked(unknown == Quantity::Offset);
    txmmOffset->setLocked(unknown == Quantity::Offset);
    emit displayChanged();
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

void fmGeo::barChanged(ScrollBar* bar, Quantity changed)
{
    // Read the bar as it stands now: with nesting, a signal's argument can be stale.
    enterValue(quantities_, changed, bar->value(), Entry::ScrollBar, SolveFor(), limits());
    UPDATE();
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

void fmGeo::boxLeft(TextBox* box, Quantity changed, double toMillimetres)
{
    const std::optional<double> typed = textToNumber(box->text());
    const double value = typed ? *typed * toMillimetres : 0.0;
    if (!typed || !std::isfinite(value)) {
        // Not a number: keep every quantity as it was and show them again.
        QApplication::beep();
        UPDATE();
        return;
    }
    enterValue(quantities_, changed, value, Entry::TextBox, SolveFor(), limits());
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
        sendTab(this);
}

void fmGeo::comTire_Click()
{
    HandlerTrace trace("comTire_Click");
    // One tyre-size window at most, modeless; showing it again leaves its texts alone.
    if (!tire_)
        tire_ = new fmTire(this);
    // Already shown, it may be lost behind this window: it comes to the front as it is.
    // Shown or brought back, it takes the keyboard, also where the windowing system would
    // leave it with us.
    if (tire_->isVisible())
        tire_->raise();
    else
        tire_->show();
    tire_->activateWindow();
}

void fmGeo::closeEvent(QCloseEvent* event)
{
    if (tire_)
        tire_->close();
    QWidget::closeEvent(event);
}

void fmGeo::Form_Click()
{
    HandlerTrace trace("Form_Click");
    sendTab(this);
}

void fmGeo::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void fmGeo::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is part of the one click already counted; Qt
    // would otherwise take it for a new press, and its release for a second click.
    backgroundPressed_ = false;
    event->accept();
}

void fmGeo::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    backgroundPressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        Form_Click();
}

// ---- The model, with the unknown and the limits read from the controls --------------

Quantity fmGeo::SolveFor() const
{
    return unknownFrom(opOffset->isChecked(), opWheel->isChecked(), opTrail->isChecked());
}

Limits fmGeo::limits() const
{
    auto range = [](const ScrollBar* bar) {
        return Range{static_cast<std::int16_t>(bar->minimum()), static_cast<std::int16_t>(bar->maximum())};
    };
    return {range(scDiameter), range(scRake), range(scTrail), range(scOffset)};
}

// ---- The refresh ----------------------------------------------------------------------

void fmGeo::UPDATE()
{
    // Each row reads its quantity as it stands when the row runs: a scroll bar moved by an
    // earlier row has run a whole change sequence, nested, in between.
    DIAMETER();
    TRAIL();
    RAKE();
    OFFSET();
    txinDiameter->setText(formatFixed(quantities_.Diameter / kMillimetresPerInch, 2));
    txmmDiameter->setText(formatFixed(quantities_.Diameter, 0));
    showPosition(scDiameter, quantities_.Diameter);
    txRake->setText(formatFixed(quantities_.Rake, 1));
    showPosition(scRake, quantities_.Rake);
    txinTrail->setText(formatFixed(quantities_.Trail / kMillimetresPerInch, 2));
    txmmTrail->setText(formatFixed(quantities_.Trail, 0));
    showPosition(scTrail, quantities_.Trail);
    txinOffset->setText(formatFixed(quantities_.Offset / kMillimetresPerInch, 2));
    txmmOffset->setText(formatFixed(quantities_.Offset, 0));
    showPosition(scOffset, quantities_.Offset);
    emit displayChanged();
}

void fmGeo::showPosition(ScrollBar* bar, double value)
{
    // A new position raises the bar's change handling inside this call.
    bar->setValue(scrollPosition(value, bar->minimum(), bar->maximum()));
}

// Each procedure goes on from the coordinates as the elements hold them, in single
// precision, not from the values it computed.

void fmGeo::DIAMETER()
{
    clDiameter->setWidth(quantities_.Diameter * kUnitsPerMillimetre);
    clDiameter->setHeight(clDiameter->Width());
    clDiameter->setLeft(kCentreX - double(clDiameter->Width()) / 2);
    clDiameter->setTop(kGroundY - double(clDiameter->Height()));
    clAxle->setTop(kGroundY - double(clDiameter->Height()) / 2 - kAxleHalfHeight);
    lnTread->setY1(double(clAxle->Top()) + kAxleHalfHeight);
    lnOffset->setY1(double(clAxle->Top()) + kAxleHalfHeight);
    lnTrail->setY1(lnTread->Y1());
}

void fmGeo::TRAIL()
{
    lnTrail->setX1(kCentreX - quantities_.Trail * kUnitsPerMillimetre);
    lnTrail->setX2(lnTrail->X1());
    lnRake->setX1(lnTrail->X1());
}

void fmGeo::RAKE()
{
    const double r = radians(quantities_.Rake);
    lnRake->setX2(std::sin(r) * kAxisLength + double(lnRake->X1()));
    lnRake->setY2(double(lnRake->Y1()) - std::cos(r) * kAxisLength);
}

void fmGeo::OFFSET()
{
    // At right angles to the steering axis: right and down for a positive offset.
    const double r = radians(quantities_.Rake);
    lnOffset->setX2(std::cos(r) * quantities_.Offset * kUnitsPerMillimetre + double(lnOffset->X1()));
    lnOffset->setY2(std::sin(r) * quantities_.Offset * kUnitsPerMillimetre + double(lnOffset->Y1()));
}

void fmGeo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CircleShape* c : {clDiameter, clAxle})
        c->paint(painter, scale_);
    for (const Line* l : {lnRake, lnTrail, lnTread, lnOffset, Line1})
        l->paint(painter, scale_);
}

} // namespace steer
