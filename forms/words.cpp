// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "words.h"

#include "geoform.h"
#include "quantities.h"

#include <string>

namespace steer::forms {

namespace {

std::u16string widen(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

void describeRow(const fmGeo& window, const QuantityFacts& row, std::vector<ControlWords>& out)
{
    const std::string noun = row.noun;
    const std::string tooltip = row.tooltip;

    out.push_back({row.option, "Solve for " + noun,
                   "Makes the " + noun + " the unknown, solved from the other three.", tooltip,
                   ""});

    for (const BoxFacts& box : kBoxes) {
        if (box.quantity != row.quantity)
            continue;
        out.push_back({box.name, box.spoken,
                       "Taken in when you press Enter or leave the box. Read-only while the " + noun
                           + " is the unknown.",
                       tooltip, ""});
        out.push_back({box.unit, box.unitSpoken, "Unit of the " + noun + " box beside it.", tooltip,
                       box.name});
    }

    const auto* bar = static_cast<const ScrollBar*>(window.control(row.bar));
    const std::string unit = row.barUnit;
    out.push_back({row.bar, std::string(row.title) + ", " + unit,
                   "Whole " + unit + " from " + std::to_string(bar->Min()) + " to "
                       + std::to_string(bar->Max()) + ": the arrow keys step by "
                       + std::to_string(bar->SmallChange()) + ", Page Up and Page Down by "
                       + std::to_string(bar->LargeChange()) + ". Unavailable while the " + noun
                       + " is the unknown.",
                   tooltip, ""});
}

} // namespace

std::vector<ControlWords> mainWindowWords(const fmGeo& window)
{
    std::vector<ControlWords> out;
    for (const QuantityFacts& row : kQuantities)
        describeRow(window, row, out);
    out.push_back({"comTire", "Estimate diameter from metric tire size",
                   "Opens a window that turns a tyre size, such as 120/70-17, into the wheel "
                   "diameter. Unavailable while the wheel diameter is the unknown.",
                   "Estimate the wheel diameter from a metric tyre size, such as 120/70-17", ""});
    return out;
}

std::vector<ControlWords> tireWindowWords()
{
    return {
        {"Text1", "Tyre width in millimetres", "The first figure of the size: 120 in 120/70-17.",
         "Tyre width in millimetres", ""},
        {"Text2", "Aspect ratio, percent", "The second figure of the size: 70 in 120/70-17.",
         "Sidewall height as a percentage of the tyre width", ""},
        {"Text3", "Rim diameter in inches", "The last figure of the size: 17 in 120/70-17.",
         "Rim diameter in inches", ""},
        {"Label1", "slash", "Separates the width from the aspect ratio.", "Width / aspect ratio",
         ""},
        {"Label2", "dash", "Separates the aspect ratio from the rim diameter.",
         "Aspect ratio - rim diameter", ""},
        {"comEstimate", "Estimate",
         "Enters the outside diameter of this tyre on its rim as the main window's wheel "
         "diameter in millimetres, then hides this window.",
         "Enter the estimated diameter in the main window", ""},
    };
}

std::string tireWindowDescription()
{
    return "Type a metric tyre size as width, aspect ratio and rim diameter, as in 120/70-17, "
           "and press Estimate to enter its outside diameter as the wheel diameter.";
}

std::u16string diagramDescription(const Geometry& g, Quantity unknown, const NumberSymbols& symbols)
{
    return u"Side view of the front wheel: diameter " + formatFixed(g.Diameter, 0, symbols)
           + u" mm, rake " + formatFixed(g.Rake, 1, symbols) + u" degrees, trail "
           + formatFixed(g.Trail, 0, symbols) + u" mm, offset " + formatFixed(g.Offset, 0, symbols)
           + u" mm. The " + widen(factsOf(unknown).noun) + u" is the unknown.";
}

std::u16string barValueText(std::string_view bar, int value, const NumberSymbols& symbols)
{
    std::u16string text = formatFixed(value, 0, symbols);
    for (const QuantityFacts& row : kQuantities) {
        if (bar == row.bar)
            return text + u" " + widen(row.barUnit);
    }
    return text;
}

} // namespace steer::forms
