// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Each window's controls, once: what the desktop and the page build the window from. A row
// names the control, says what kind it is, where it stands in twips, its caption, the colour
// and the type its caption is set in (colourrole.h, typestyle.h), the box a unit label names,
// and where it stands in the narrow layout, where the controls stand in rows of a grid under
// the side view. The rows are in
// the order the page reads them (a box, then its unit label) and the desktop creates them.
// The quantities' limits are not here: the bars take them from the model.
#pragma once

#include "colourrole.h"
#include "layout.h"
#include "typestyle.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace steer::forms {

enum class ControlKind { TextBox, ScrollBar, OptionButton, CommandButton, Label };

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

} // namespace steer::forms
