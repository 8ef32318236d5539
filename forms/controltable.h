// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Each window's controls, once: what every face builds the window from. A row names the
// control, says what kind it is, where it stands in twips, its caption, the colour and the
// type its caption is set in, the box a unit label names, and where it stands in the narrow
// layout, where the controls stand in rows of a grid under the side view. The rows are in
// the order the page reads them (a box, then its unit label) and the desktop creates them.
// The quantities' limits are not here: the bars take them from the model.
#pragma once

#include "layout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace steer::forms {

enum class ControlKind { TextBox, ScrollBar, OptionButton, CommandButton, Label };

// The colour of a caption; Plain is the window's text colour.
enum class ColourRole { Plain, Red, Green, Blue };

// The type a caption is set in: the run time's default, the option buttons' bold face, the
// tyre size's large face, and the tyre window's bold button face.
enum class TypeRole { Default, Option, Size, SizeButton };

// Each role's face and size in points, as the layout was drawn. A face missing from the
// system gives way to a sans serif of the same size.
struct TypeStyle {
    std::string_view family;
    double points;
    bool bold;
};

constexpr TypeStyle typeStyle(TypeRole role)
{
    switch (role) {
    case TypeRole::Option: return {"Bitstream Vera Sans", 9.75, true};
    case TypeRole::Size: return {"MS Sans Serif", 24, false};
    case TypeRole::SizeButton: return {"MS Sans Serif", 12, true};
    case TypeRole::Default: break;
    }
    return {"MS Sans Serif", 8, false};
}

// Points to whole pixels at a screen's dots to the inch, as the desktop sets its type.
constexpr int typePixels(double points, double dotsPerInch)
{
    return static_cast<int>(points * dotsPerInch / 72 + 0.5);
}

// A role's size in twips as the page sets it: the desktop's whole pixels at 96 dots to the
// inch (8 points: 11 pixels, 165 twips).
constexpr int pageTypeTwips(TypeRole role)
{
    return typePixels(typeStyle(role).points, 96) * static_cast<int>(kTwipsPerPixel);
}

// A tyre-size box whose text is wider than the box sets it smaller, down to 9 points: on
// the desktop 12 pixels at 96 dots to the inch (a pixel above the default type there), on
// the page 12 CSS pixels, which are 96 to the inch.
inline constexpr double kSmallestSizePoints = 9;

enum class Align { Left, Right, Centre };

// A cell of the narrow layout's grid, counted from 1: row, first column, columns spanned.
struct GridCell {
    int row;
    int column;
    int span;
};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    TwipsRect rect;
    std::string_view caption; // empty for boxes and bars
    ColourRole colour;
    TypeRole type;
    Align align;
    std::string_view labelFor; // a unit label's box; else empty
    GridCell narrow;
};

template <std::size_t N> struct WindowTable {
    std::string_view name;
    std::string_view title;
    TwipsRect client;
    int narrowColumns;
    std::array<ControlRow, N> rows;

    constexpr const ControlRow* find(std::string_view control) const
    {
        for (const ControlRow& r : rows) {
            if (r.name == control)
                return &r;
        }
        return nullptr;
    }
    // Where the named control stands; a zero rectangle for a name not in the table.
    constexpr TwipsRect place(std::string_view control) const
    {
        const ControlRow* r = find(control);
        return r ? r->rect : TwipsRect{0, 0, 0, 0};
    }
    // The unit label that names the box: the one place which label belongs to which box is
    // stated is the label's row. Empty for a box with none.
    constexpr std::string_view unitLabelOf(std::string_view box) const
    {
        for (const ControlRow& r : rows) {
            if (r.labelFor == box)
                return box.empty() ? std::string_view() : r.name;
        }
        return {};
    }
    // The caption; a name not in the table, or a control without one, has none.
    constexpr const char* caption(std::string_view control) const
    {
        const ControlRow* r = find(control);
        return r ? r->caption.data() : "";
    }
};

using K = ControlKind;
using C = ColourRole;
using T = TypeRole;
using A = Align;

// The main window's grid has four columns: box, unit, box, unit. Its first row is the side
// view, the button below it, then each quantity's option button, boxes and bar. The rows are
// in the order the window's controls are made, which is the order a screen reader reads
// them in on the desktop (and, where they overlap, the later one lies on top): the boxes,
// the bars, the option buttons, the button, then the unit labels. The page orders its
// elements by the form's Tab order instead, each unit label after its box.
// clang-format off
inline constexpr WindowTable<23> kGeoTable{
    "fmGeo",
    "Steerwise Calculator",
    kGeoClient,
    4,
    {{
        {"txinDiameter", K::TextBox, {7560, 3120, 735, 285}, "", C::Plain, T::Default, A::Left, "", {4, 1, 1}},
        {"txmmDiameter", K::TextBox, {8600, 3120, 735, 285}, "", C::Plain, T::Default, A::Left, "", {4, 3, 1}},
        {"txRake", K::TextBox, {7560, 4080, 735, 285}, "", C::Plain, T::Default, A::Left, "", {7, 1, 1}},
        {"txinTrail", K::TextBox, {7560, 5040, 735, 285}, "", C::Plain, T::Default, A::Left, "", {10, 1, 1}},
        {"txmmTrail", K::TextBox, {8595, 5040, 735, 285}, "", C::Plain, T::Default, A::Left, "", {10, 3, 1}},
        {"txinOffset", K::TextBox, {7560, 6000, 735, 285}, "", C::Plain, T::Default, A::Left, "", {13, 1, 1}},
        {"txmmOffset", K::TextBox, {8598, 6000, 735, 285}, "", C::Plain, T::Default, A::Left, "", {13, 3, 1}},
        {"scDiameter", K::ScrollBar, {5640, 3480, 3975, 255}, "", C::Plain, T::Default, A::Left, "", {5, 1, 4}},
        {"scRake", K::ScrollBar, {5640, 4440, 3975, 255}, "", C::Plain, T::Default, A::Left, "", {8, 1, 4}},
        {"scTrail", K::ScrollBar, {5640, 5400, 3975, 255}, "", C::Plain, T::Default, A::Left, "", {11, 1, 4}},
        {"scOffset", K::ScrollBar, {5640, 6360, 3975, 255}, "", C::Plain, T::Default, A::Left, "", {14, 1, 4}},
        {"opWheel", K::OptionButton, {5640, 3143, 1334, 255}, "Diameter", C::Plain, T::Option, A::Left, "", {3, 1, 4}},
        {"opRake", K::OptionButton, {5640, 4080, 975, 255}, "Rake", C::Red, T::Option, A::Left, "", {6, 1, 4}},
        {"opTrail", K::OptionButton, {5640, 5063, 855, 255}, "Trail", C::Green, T::Option, A::Left, "", {9, 1, 4}},
        {"opOffset", K::OptionButton, {5640, 6023, 1095, 255}, "Offset", C::Blue, T::Option, A::Left, "", {12, 1, 4}},
        {"comTire", K::CommandButton, {6360, 1800, 3015, 495}, "Estimate diameter from metric tire size", C::Plain, T::Default, A::Centre, "", {2, 1, 4}},
        {"in1", K::Label, {8280, 3136, 255, 255}, " in", C::Plain, T::Default, A::Left, "txinDiameter", {4, 2, 1}},
        {"mm1", K::Label, {9240, 3129, 375, 255}, "mm", C::Plain, T::Default, A::Right, "txmmDiameter", {4, 4, 1}},
        {"deg", K::Label, {8280, 4080, 855, 255}, " degrees", C::Plain, T::Default, A::Left, "txRake", {7, 2, 1}},
        {"in2", K::Label, {8280, 5056, 255, 255}, " in", C::Plain, T::Default, A::Left, "txinTrail", {10, 2, 1}},
        {"mm2", K::Label, {9240, 5049, 375, 255}, "mm", C::Plain, T::Default, A::Right, "txmmTrail", {10, 4, 1}},
        {"in3", K::Label, {8280, 6016, 255, 255}, " in", C::Plain, T::Default, A::Left, "txinOffset", {13, 2, 1}},
        {"mm3", K::Label, {9240, 6009, 375, 255}, "mm", C::Plain, T::Default, A::Right, "txmmOffset", {13, 4, 1}},
    }},
};
// clang-format on

// The tyre window's grid: the size in one row, as it is written, the button under it.
// clang-format off
inline constexpr WindowTable<6> kTireTable{
    "fmTire",
    "Estimate Diameter From Metric Tire Size",
    kTireClient,
    5,
    {{
        {"Text1", K::TextBox, {240, 720, 975, 555}, "", C::Plain, T::Size, A::Centre, "", {1, 1, 1}},
        {"Label1", K::Label, {1200, 720, 735, 495}, "/", C::Plain, T::Size, A::Centre, "", {1, 2, 1}},
        {"Text2", K::TextBox, {1920, 720, 855, 555}, "", C::Plain, T::Size, A::Centre, "", {1, 3, 1}},
        {"Label2", K::Label, {2760, 600, 615, 615}, "-", C::Plain, T::Size, A::Centre, "", {1, 4, 1}},
        {"Text3", K::TextBox, {3360, 720, 855, 555}, "", C::Plain, T::Size, A::Centre, "", {1, 5, 1}},
        {"comEstimate", K::CommandButton, {1560, 1920, 1455, 495}, "Estimate", C::Plain, T::SizeButton, A::Centre, "", {2, 2, 3}},
    }},
};
// clang-format on

// The main window's diagram: each line and circle shape, its outline's colour (Plain:
// black), dash and width in pixels, and whether it is filled. A circle shape draws the
// largest circle its box holds, its outline inside the box (fittedRadius).
enum class Dash { Solid, Dashed };

struct DiagramRow {
    std::string_view name;
    ColourRole colour;
    Dash dash;
    int width;
    bool filled;
};

// clang-format off
inline constexpr std::array<DiagramRow, 7> kDiagramTable{{
    {"lnRake", C::Red, Dash::Dashed, 1, false},
    {"lnTrail", C::Green, Dash::Solid, 1, false},
    {"lnTread", C::Green, Dash::Solid, 1, false},
    {"lnOffset", C::Blue, Dash::Solid, 1, false},
    {"Line1", C::Plain, Dash::Solid, 3, false},
    {"clDiameter", C::Plain, Dash::Solid, 2, false},
    {"clAxle", C::Plain, Dash::Solid, 1, true},
}};
// clang-format on

constexpr const DiagramRow* diagramRow(std::string_view name)
{
    for (const DiagramRow& r : kDiagramTable) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

// The radius of the largest circle a box of the given size holds with its outline inside,
// all in pixels; never below zero.
constexpr double fittedRadius(double width, double height, int outline)
{
    const double r = (width < height ? width : height) / 2 - outline / 2.0;
    return r > 0 ? r : 0;
}

// A circle shape's box in the diagram's user units as the ellipse, in those units, that draws
// its fitted circle on a screen of the given twips to the pixel: a user unit is wider than
// high, so in units the circle is an ellipse. The outline is the shape's, from its row.
struct Ellipse {
    double cx;
    double cy;
    double rx;
    double ry;
};

constexpr Ellipse fitCircle(std::string_view shape, double left, double top, double width,
                            double height, const UserScale& scale, double twipsPerPixel)
{
    const DiagramRow* row = diagramRow(shape);
    const double across = width * scale.twipsPerUnitX / twipsPerPixel;
    const double down = height * scale.twipsPerUnitY / twipsPerPixel;
    const double r = fittedRadius(across, down, row ? row->width : 1);
    return {left + width / 2, top + height / 2, r * twipsPerPixel / scale.twipsPerUnitX,
            r * twipsPerPixel / scale.twipsPerUnitY};
}

} // namespace steer::forms
