// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "geometry.h"

#include <cmath>
#include <initializer_list>

namespace steer {

double radians(double degrees)
{
    return degrees * kPi / 180;
}

namespace {

// sin(90 - Rake) on the 3.14159 scale. It differs slightly from cos(Rake): 90 degrees
// converts to 1.570795, not a true right angle, and the solvers depend on that value.
double cosineOfRake(double rake)
{
    return std::sin(radians(90 - rake));
}

} // namespace

double& valueOf(Geometry& g, Quantity q)
{
    switch (q) {
    case Quantity::Diameter: return g.Diameter;
    case Quantity::Rake: return g.Rake;
    case Quantity::Trail: return g.Trail;
    case Quantity::Offset: break;
    }
    return g.Offset;
}

double valueOf(const Geometry& g, Quantity q)
{
    return valueOf(const_cast<Geometry&>(g), q);
}

const Range& Limits::of(Quantity q) const
{
    switch (q) {
    case Quantity::Diameter: return Diameter;
    case Quantity::Rake: return Rake;
    case Quantity::Trail: return Trail;
    case Quantity::Offset: break;
    }
    return Offset;
}

double ARCSIN(double x)
{
    if (!(std::fabs(x) < 1))
        return x > 0 ? 90.0 : -90.0;
    const double y = -x * x + 1;
    const double r = std::sqrt(y);
    const double q = x / r;
    return std::atan(q) * 180 / kPi;
}

double FINDOFFSET(const Geometry& g)
{
    const double t = std::tan(radians(g.Rake));
    const double b = g.Diameter * t / 2 - g.Trail;
    const double c = cosineOfRake(g.Rake);
    return c * b;
}

double FINDTRAIL(const Geometry& g)
{
    const double a = g.Diameter * std::tan(radians(g.Rake)) / 2;
    const double c = cosineOfRake(g.Rake);
    return a - g.Offset / c;
}

double FINDDIAMETER(const Geometry& g)
{
    const double c = cosineOfRake(g.Rake);
    const double v = g.Trail + g.Offset / c;
    const double w = v / std::tan(radians(g.Rake));
    return w + w;
}

double FINDRAKE(const Geometry& g)
{
    // Rake is the angle whose tangent is Trail / r, plus the angle by which the axle
    // stands off the line from the contact patch: r sin(Rake) - Trail cos(Rake) = Offset.
    const double a = std::atan(g.Trail / (g.Diameter / 2)) * 180 / kPi;
    const double L = std::sqrt(std::pow(g.Diameter / 2, 2) + std::pow(g.Trail, 2));
    const double x = g.Offset / L;
    return ARCSIN(x) + a;
}

Quantity unknownFrom(bool opOffset, bool opWheel, bool opTrail)
{
    if (opOffset)
        return Quantity::Offset;
    if (opWheel)
        return Quantity::Diameter;
    if (opTrail)
        return Quantity::Trail;
    return Quantity::Rake;
}

void CALC(Geometry& g, Quantity solveFor)
{
    switch (solveFor) {
    case Quantity::Offset: g.Offset = FINDOFFSET(g); break;
    case Quantity::Diameter: g.Diameter = FINDDIAMETER(g); break;
    case Quantity::Trail: g.Trail = FINDTRAIL(g); break;
    case Quantity::Rake: g.Rake = FINDRAKE(g); break;
    }
}

void CLAMP(double& q, Range r)
{
    if (q < r.Min)
        q = r.Min;
    if (q > r.Max)
        q = r.Max;
}

namespace {

// Limits every quantity but the changed one, in the fixed order of the four.
void limitOthers(Geometry& g, Quantity changed, const Limits& l)
{
    for (Quantity q : {Quantity::Diameter, Quantity::Rake, Quantity::Trail, Quantity::Offset}) {
        if (q != changed)
            CLAMP(valueOf(g, q), l.of(q));
    }
}

} // namespace

void CHECKDIAMETER(Geometry& g, const Limits& l)
{
    limitOthers(g, Quantity::Diameter, l);
    g.Diameter = FINDDIAMETER(g);
}

void CHECKRAKE(Geometry& g, const Limits& l)
{
    limitOthers(g, Quantity::Rake, l);
    g.Rake = FINDRAKE(g);
}

void CHECKTRAIL(Geometry& g, const Limits& l)
{
    limitOthers(g, Quantity::Trail, l);
    g.Trail = FINDTRAIL(g);
}

void CHECKOFFSET(Geometry& g, const Limits& l)
{
    limitOthers(g, Quantity::Offset, l);
    g.Offset = FINDOFFSET(g);
}

void CHECK(Geometry& g, Quantity changed, const Limits& l)
{
    switch (changed) {
    case Quantity::Diameter: CHECKDIAMETER(g, l); break;
    case Quantity::Rake: CHECKRAKE(g, l); break;
    case Quantity::Trail: CHECKTRAIL(g, l); break;
    case Quantity::Offset: CHECKOFFSET(g, l); break;
    }
}

bool enterValue(Geometry& g, Quantity changed, double value, Entry from, Quantity solveFor,
                const Limits& l)
{
    double& quantity = valueOf(g, changed);
    quantity = value;
    if (from == Entry::TextBox)
        CLAMP(quantity, l.of(changed));
    const bool clamped = quantity != value;
    CALC(g, solveFor);
    // The check solves the changed quantity again in any case, a little off where nothing
    // was held: it gave way only where the limit rule moved one of the other three.
    const Geometry solved = g;
    CHECK(g, changed, l);
    bool othersHeld = false;
    for (Quantity q : {Quantity::Diameter, Quantity::Rake, Quantity::Trail, Quantity::Offset}) {
        if (q != changed && valueOf(g, q) != valueOf(solved, q))
            othersHeld = true;
    }
    return clamped || othersHeld;
}

} // namespace steer
