// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "words.h"

#include "controltable.h"
#include "geoform.h"
#include "quantities.h"

#include <string>

namespace steer::forms {

namespace {

// Each byte becomes one UTF-16 code unit of the same value, so this suits ASCII text only.
std::u16string widen(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Appends one quantity's controls in a fixed order: its option button, then each of its boxes
// followed by that box's unit label, then its scroll bar. Every entry shares the row's tooltip.
void describeRow(const fmGeo& window, const QuantityFacts& row, std::vector<ControlWords>& out)
{
    const std::string noun = row.noun;
    const std::string tooltip = row.tooltip;

    out.push_back({row.option, "Solve for " + noun, "Solved from the other three.", tooltip});

    for (const BoxFacts& box : kBoxes) {
        if (box.quantity != row.quantity)
            continue;
        // Whether it takes typing now is its state's to say.
        out.push_back({box.name, box.spoken, "Taken in on Enter or when you leave it.", tooltip});
        // The unit label's control name comes from the layout table, keyed by the box it stands
        // beside.
        out.push_back({std::string(kGeoTable.unitLabelOf(box.name)), box.unitSpoken,
                       "Unit of the " + noun + " box beside it.", tooltip});
    }

    // The control named by the row's bar is taken to be a ScrollBar. Its range and steps are read
    // from the live control, so the description follows whatever the bar is set to.
    const auto* bar = static_cast<const ScrollBar*>(window.control(row.bar));
    const std::string unit = row.barUnit;
    out.push_back({row.bar, std::string(row.title) + ", " + unit,
                   "From " + std::to_string(bar->Min()) + " to " + std::to_string(bar->Max())
                       + ", arrows step " + std::to_string(bar->SmallChange()) + ", Page keys "
                       + std::to_string(bar->LargeChange()) + ".",
                   tooltip});
}

} // namespace

// Rows come in the order of kQuantities, each as describeRow lays it out, and the tyre-size button
// comes last.
std::vector<ControlWords> mainWindowWords(const fmGeo& window)
{
    std::vector<ControlWords> out;
    for (const QuantityFacts& row : kQuantities)
        describeRow(window, row, out);
    // The button is named by its caption.
    out.push_back({"comTire", kGeoTable.caption("comTire"),
                   "Opens a window for a size such as 120/70-17.",
                   "Estimate the wheel diameter from a metric tyre size, such as 120/70-17"});
    return out;
}

// Fixed words that need no window state; only the button's name is read from the tyre window's
// table, so it matches the caption shown.
std::vector<ControlWords> tireWindowWords()
{
    return {
        {"Text1", "Tyre width in millimetres", "The first figure of the size: 120 in 120/70-17.",
         "Tyre width in millimetres"},
        {"Text2", "Aspect ratio, percent", "The second figure of the size: 70 in 120/70-17.",
         "Sidewall height as a percentage of the tyre width"},
        {"Text3", "Rim diameter in inches", "The last figure of the size: 17 in 120/70-17.",
         "Rim diameter in inches"},
        {"Label1", "slash", "Separates the width from the aspect ratio.", "Width / aspect ratio"},
        {"Label2", "dash", "Separates the aspect ratio from the rim diameter.",
         "Aspect ratio - rim diameter"},
        {"comEstimate", kTireTable.caption("comEstimate"),
         "Enters this tyre's outside diameter as the wheel diameter, and closes this window.",
         "Enter the estimated diameter in the main window"},
    };
}

std::string tireWindowDescription()
{
    return "Type a metric tyre size as width, aspect ratio and rim diameter, as in 120/70-17, "
           "and press Estimate to enter its outside diameter as the wheel diameter.";
}

namespace {

// "3.78 inches, 96 millimetres": each of the quantity's boxes, as it shows it.
std::u16string shownValue(const fmGeo& window, Quantity q)
{
    std::u16string out;
    for (const BoxFacts& box : kBoxes) {
        if (box.quantity != q)
            continue;
        // The separator goes only between entries. A quantity with no box gives an empty string.
        if (!out.empty())
            out += u", ";
        const auto* shown = static_cast<const TextBox*>(window.control(box.name));
        out += shown->Text() + u" " + widen(box.unitSpoken);
    }
    return out;
}

} // namespace

// Opens with the unknown, e.g. "Rake 22.4 degrees.". After a tyre size the diameter is always
// told, with "limited to" only when the diameter itself gave way; a limit on any other quantity
// goes unsaid then. Otherwise a limited quantity is told as it stands now.
std::u16string answerWords(const fmGeo& window, const AnswerNews& news)
{
    const Quantity unknown = window.SolveFor();
    std::u16string out = widen(factsOf(unknown).title) + u" " + shownValue(window, unknown) + u".";
    if (news.fromTireSize) {
        out += u" From the tyre size, wheel diameter ";
        if (news.limited == Quantity::Diameter)
            out += u"limited to ";
        out += shownValue(window, Quantity::Diameter) + u".";
    } else if (news.limited) {
        out += u" " + widen(factsOf(*news.limited).title) + u" limited to "
               + shownValue(window, *news.limited) + u".";
    }
    return out;
}

std::u16string diagramDescription(const Geometry& g, Quantity unknown, const NumberSymbols& symbols)
{
    // Reads the geometry's values, not the boxes' text: rake to one decimal, the three lengths as
    // whole millimetres.
    return u"Side view of the front wheel: diameter " + formatFixed(g.Diameter, 0, symbols)
           + u" mm, rake " + formatFixed(g.Rake, 1, symbols) + u" degrees, trail "
           + formatFixed(g.Trail, 0, symbols) + u" mm, offset " + formatFixed(g.Offset, 0, symbols)
           + u" mm. The " + widen(factsOf(unknown).noun) + u" is the unknown.";
}

std::u16string refusalWords(Window window)
{
    // Every window other than the main one gets the tyre-size wording.
    return window == Window::fmGeo ? u"Not a number: the values stay as they were."
                                   : u"Not a tyre size: each figure must be a number above zero.";
}

std::u16string barValueText(std::string_view bar, int value, const NumberSymbols& symbols)
{
    std::u16string text = formatFixed(value, 0, symbols);
    // The bar's name picks the row, and that row's unit follows the number, e.g. 96 becomes "96
    // millimetres". A bar found in no row falls through to the number alone.
    for (const QuantityFacts& row : kQuantities) {
        if (bar == row.bar)
            return text + u" " + widen(row.barUnit);
    }
    return text;
}

} // namespace steer::forms
