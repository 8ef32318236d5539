// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Steering geometry of a motorcycle front end: the four quantities, the solvers that
// compute any one of them from the other three, and the rule that keeps them within limits.
//
// Plain C++ with no user-interface dependency. Angles are degrees and lengths millimetres.
// Every degree/radian conversion uses 3.14159 rather than the full pi, and every formula
// runs its operations in a fixed order, so that results agree to the last printed digit
// with the figures riders and builders compare against.
#pragma once

#include <cstdint>

namespace steer {

// Outside wheel diameter, steering-axis angle from the vertical, ground trail, and the
// axle's distance from the steering axis measured at right angles to it.
struct Geometry {
    double Diameter = 0.0;
    double Rake = 0.0;
    double Trail = 0.0;
    double Offset = 0.0;
};

enum class Quantity { Diameter, Rake, Trail, Offset };

double& valueOf(Geometry& g, Quantity q);
double valueOf(const Geometry& g, Quantity q);

// Inclusive limits of one quantity. They are the range of the quantity's scroll bar, a
// 16-bit whole number at each end; the window reads them from its bars and hands them in.
struct Range {
    std::int16_t Min;
    std::int16_t Max;
};

struct Limits {
    Range Diameter;
    Range Rake;
    Range Trail;
    Range Offset;
    const Range& of(Quantity q) const;
};

// The limits the calculator is built with: the window builds its scroll bars from them.
inline constexpr Limits kDesignLimits{{400, 800}, {10, 65}, {-150, 300}, {-50, 200}};

// The degree/radian factor of every angle conversion in the calculator and its diagram.
inline constexpr double kPi = 3.14159;

// Degrees to radians on the 3.14159 scale: times kPi, then divided by 180.
double radians(double degrees);

// Lengths are held in millimetres; inch boxes convert at this factor both ways.
inline constexpr double kMillimetresPerInch = 25.4;

// Arcsine in degrees. For |x| >= 1 the formula divides by zero or takes the root of a
// negative number; there it returns the arcsine's limit, +90 or -90, so the caller always
// gets a finite angle.
double ARCSIN(double x);

double FINDOFFSET(const Geometry& g);   // from Diameter, Rake, Trail
double FINDTRAIL(const Geometry& g);    // from Diameter, Rake, Offset
double FINDDIAMETER(const Geometry& g); // from Rake, Trail, Offset
double FINDRAKE(const Geometry& g);     // from Diameter, Trail, Offset

// The unknown named by the option buttons: the offset, then the wheel, then the trail are
// tested; the rake is solved when none of those three is selected.
Quantity unknownFrom(bool opOffset, bool opWheel, bool opTrail);

// Solves the unknown and stores it unchanged: no limit, no rounding.
void CALC(Geometry& g, Quantity solveFor);

// The limit rule: below Min becomes Min, then above Max becomes Max; a value on or
// between the limits is left exactly as it is.
void CLAMP(double& q, Range r);

// After a change of the named quantity: hold the other three within their limits (in
// the order Diameter, Rake, Trail, Offset), then solve the changed one again from them,
// so that it gives way where the unknown met a limit. The result is not limited.
void CHECKDIAMETER(Geometry& g, const Limits& l);
void CHECKRAKE(Geometry& g, const Limits& l);
void CHECKTRAIL(Geometry& g, const Limits& l);
void CHECKOFFSET(Geometry& g, const Limits& l);

// The check named after the changed quantity.
void CHECK(Geometry& g, Quantity changed, const Limits& l);

// Where a new value comes from: a scroll bar's position lies within its range already; a
// number typed into a box is held within its limits first.
enum class Entry { ScrollBar, TextBox };

// One change of one quantity, as every entry makes it: the value is stored (and, typed,
// held within its limits), the unknown solved, and the changed quantity checked, so
// that it gives way where the unknown met a limit. True where the value gave way at a
// limit: its own, or one the check held another quantity at.
bool enterValue(Geometry& g, Quantity changed, double value, Entry from, Quantity solveFor,
                const Limits& l);

} // namespace steer
