// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What must hold of the main window after any sequence of user actions, checked from the
// outside: the quantities, the relation between them, and every control that shows them.
#pragma once

#include "controls.h"
#include "diagram.h"
#include "fmgeo.h"
#include "quantities.h"

#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace steer::invariants {

// The boxes and the rows of bars and option buttons, as the window lays them out.
using BoxInfo = forms::BoxFacts;
using forms::kBoxes;
using BarInfo = forms::QuantityFacts;
inline constexpr const std::array<forms::QuantityFacts, 4>& kBars = forms::kQuantities;

inline const char* nameOf(Quantity q)
{
    switch (q) {
    case Quantity::Diameter: return "Diameter";
    case Quantity::Rake: return "Rake";
    case Quantity::Trail: return "Trail";
    case Quantity::Offset: break;
    }
    return "Offset";
}

inline Geometry quantitiesOf(const QtGeoWindow& w)
{
    return {w.Diameter(), w.Rake(), w.Trail(), w.Offset()};
}

// How far the four are from Trail = r tan(Rake) - Offset / sin(90 - Rake), in mm.
inline double relationError(const Geometry& g)
{
    const double k = 3.14159 / 180;
    const double trail =
        g.Diameter / 2 * std::tan(g.Rake * k) - g.Offset / std::sin((90 - g.Rake) * k);
    return std::fabs(trail - g.Trail);
}

// Nearest whole number, an exact half to the even one.
inline double halfToEven(double v)
{
    const double down = std::floor(v);
    const double frac = v - down;
    if (frac < 0.5)
        return down;
    if (frac > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// The text is the value written with exactly `decimals` decimals in the user's locale,
// without digit grouping and without a minus sign on a value that shows as zero.
inline QString checkPattern(const QString& text, double value, int decimals)
{
    const QLocale locale;
    QString pattern = QStringLiteral("^-?[0-9]+");
    if (decimals > 0)
        pattern += QRegularExpression::escape(locale.decimalPoint())
                   + QStringLiteral("[0-9]{%1}").arg(decimals);
    if (!QRegularExpression(pattern + '$').match(text).hasMatch())
        return QStringLiteral("'%1' is not in the pattern of %2 decimals").arg(text).arg(decimals);
    bool ok = false;
    const double shown = locale.toDouble(text, &ok);
    const double unit = std::pow(10.0, -decimals);
    if (!ok || std::fabs(shown - value) > unit / 2 + 1e-9 * std::max(1.0, std::fabs(value)))
        return QStringLiteral("'%1' does not show %2").arg(text).arg(value, 0, 'g', 17);
    if (text.startsWith('-') && shown == 0)
        return QStringLiteral("'%1' shows a minus sign on zero").arg(text);
    return {};
}

// The largest departures seen, for the record.
struct Extremes {
    double beyondLimit = 0;
    double relation = 0;
};

// The side view drawn from the four quantities, independently of the window's own
// procedures: 5.4 units to the millimetre, the wheel on the ground at y 6500 centred on
// x 2500, a steering axis 6800 units long from its foot, the offset at right angles to it
// from the axle. Returns the first element that is not where the quantities put it.
inline QString checkDiagram(const QtGeoWindow& w, const Geometry& g)
{
    auto line = [&w](const char* name) { return w.findChild<const QtLine*>(QLatin1String(name)); };
    auto circle = [&w](const char* name) {
        return w.findChild<const QtCircleShape*>(QLatin1String(name));
    };
    const double k = 3.14159 / 180;
    const double wheel = g.Diameter * 5.4;
    const double axleY = 6500 - wheel / 2;
    const double footX = 2500 - g.Trail * 5.4;
    const QtLine* rake = line("lnRake");
    const QtLine* trail = line("lnTrail");
    const QtLine* tread = line("lnTread");
    const QtLine* offset = line("lnOffset");
    const QtCircleShape* wheelShape = circle("clDiameter");
    const QtCircleShape* axle = circle("clAxle");
    const struct {
        const char* what;
        double is;
        double shouldBe;
    } coordinates[] = {
        {"clDiameter.Width", wheelShape->Width(), wheel},
        {"clDiameter.Height", wheelShape->Height(), wheel},
        {"clDiameter.Left", wheelShape->Left(), 2500 - wheel / 2},
        {"clDiameter.Top", wheelShape->Top(), 6500 - wheel},
        {"clAxle.Top", axle->Top(), axleY - 100},
        {"lnTread.Y1", tread->Y1(), axleY},
        {"lnOffset.Y1", offset->Y1(), axleY},
        {"lnTrail.Y1", trail->Y1(), axleY},
        {"lnTrail.X1", trail->X1(), footX},
        {"lnTrail.X2", trail->X2(), footX},
        {"lnRake.X1", rake->X1(), footX},
        {"lnRake.X2", rake->X2(), footX + std::sin(g.Rake * k) * 6800},
        {"lnRake.Y2", rake->Y2(), rake->Y1() - std::cos(g.Rake * k) * 6800},
        {"lnOffset.X2", offset->X2(), offset->X1() + std::cos(g.Rake * k) * g.Offset * 5.4},
        {"lnOffset.Y2", offset->Y2(), axleY + std::sin(g.Rake * k) * g.Offset * 5.4},
    };
    // Coordinates are held in single precision, and each procedure goes on from what the
    // elements hold: a few thousandths of a unit.
    for (const auto& c : coordinates) {
        if (!(std::fabs(c.is - c.shouldBe) <= 0.01))
            return QStringLiteral("%1 = %2, not %3")
                .arg(QLatin1String(c.what))
                .arg(c.is)
                .arg(c.shouldBe);
    }
    return {};
}

// Returns the first thing that does not hold, or an empty string.
inline QString check(const QtGeoWindow& w, Extremes* seen = nullptr, double limitSlack = 0.01,
                     double relationSlack = 0.01)
{
    const Geometry g = quantitiesOf(w);
    Quantity unknown = Quantity::Offset;
    int selected = 0;
    int beyond = 0;
    for (const BarInfo& b : kBars) {
        const auto* bar = w.findChild<QtScrollBar*>(QLatin1String(b.bar));
        const auto* option = w.findChild<QtOptionButton*>(QLatin1String(b.option));
        const double v = valueOf(g, b.quantity);
        if (!std::isfinite(v))
            return QStringLiteral("%1 is not finite").arg(nameOf(b.quantity));
        const double excess = std::max(bar->minimum() - v, v - bar->maximum());
        if (excess > 0) {
            ++beyond;
            if (seen)
                seen->beyondLimit = std::max(seen->beyondLimit, excess);
            if (excess > limitSlack)
                return QStringLiteral("%1 = %2 is %3 beyond its limits")
                    .arg(nameOf(b.quantity))
                    .arg(v, 0, 'g', 17)
                    .arg(excess);
        }
        const double position =
            std::clamp(halfToEven(v), double(bar->minimum()), double(bar->maximum()));
        if (bar->value() != position)
            return QStringLiteral("%1 at %2 for %3")
                .arg(b.bar)
                .arg(bar->value())
                .arg(v, 0, 'g', 17);
        if (option->isChecked()) {
            ++selected;
            unknown = b.quantity;
        }
    }
    if (beyond > 1)
        return QStringLiteral("%1 quantities beyond their limits").arg(beyond);
    if (selected != 1)
        return QStringLiteral("%1 option buttons selected").arg(selected);
    const double error = relationError(g);
    if (seen)
        seen->relation = std::max(seen->relation, error);
    if (!(error <= relationSlack))
        return QStringLiteral("relation off by %1 mm (%2, %3, %4, %5)")
            .arg(error)
            .arg(g.Diameter, 0, 'g', 17)
            .arg(g.Rake, 0, 'g', 17)
            .arg(g.Trail, 0, 'g', 17)
            .arg(g.Offset, 0, 'g', 17);

    for (const BarInfo& b : kBars) {
        const auto* bar = w.findChild<QtScrollBar*>(QLatin1String(b.bar));
        if (bar->isEnabled() == (b.quantity == unknown))
            return QStringLiteral("%1 enabled: %2 with %3 unknown")
                .arg(b.bar)
                .arg(bar->isEnabled())
                .arg(nameOf(unknown));
    }
    for (const BoxInfo& b : kBoxes) {
        const auto* box = w.findChild<QtTextBox*>(QLatin1String(b.name));
        if (box->isLocked() != (b.quantity == unknown))
            return QStringLiteral("%1 locked: %2 with %3 unknown")
                .arg(b.name)
                .arg(box->isLocked())
                .arg(nameOf(unknown));
        // Text the user has typed and not yet taken in is not the model's.
        if (box->isModified())
            continue;
        const QString bad =
            checkPattern(box->text(), valueOf(g, b.quantity) / b.toMillimetres, b.decimals);
        if (!bad.isEmpty())
            return QLatin1String(b.name) + QStringLiteral(": ") + bad;
    }
    const auto* tire = w.findChild<QPushButton*>(QStringLiteral("comTire"));
    if (tire->isEnabled() != (unknown != Quantity::Diameter))
        return QStringLiteral("comTire enabled: %1 with %2 unknown")
            .arg(tire->isEnabled())
            .arg(nameOf(unknown));
    return checkDiagram(w, g);
}

} // namespace steer::invariants
