// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes both windows as JSON for the build to write into the page: each window's table of
// controls (kind, place in twips, caption, colour, type, the cell of the narrow layout), the
// scroll bars' ranges and the boxes they control, the words (each control's accessible name,
// description, tooltip and the box a unit label names), the tyre-size window's description,
// the scales the page draws at, the part of the diagram the side view needs, the viewport's
// size below which the controls stand in rows, the page's margin, frame and title bar, and the
// diagram's lines and circle shapes in the order they are painted. The page says what the desktop says, from the
// same code, without working it out each time it loads.

#include "controltable.h"
#include "diagramtable.h"
#include "geoform.h"
#include "quantities.h"
#include "jsonout.h"
#include "tireform.h"
#include "typestyle.h"
#include "words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void put(const std::string& s)
{
    steer::web::putJson(s);
}

void put(std::string_view s)
{
    put(std::string(s));
}

const char* kindName(steer::forms::ControlKind k)
{
    using K = steer::forms::ControlKind;
    switch (k) {
    case K::TextBox: return "TextBox";
    case K::ScrollBar: return "ScrollBar";
    case K::OptionButton: return "OptionButton";
    case K::CommandButton: return "CommandButton";
    case K::Label: return "Label";
    }
    return "";
}

const char* colourName(steer::forms::ColourRole c)
{
    using C = steer::forms::ColourRole;
    switch (c) {
    case C::Red: return "red";
    case C::Green: return "green";
    case C::Blue: return "blue";
    case C::Plain: break;
    }
    return "";
}

const char* typeName(steer::forms::TypeRole t)
{
    using T = steer::forms::TypeRole;
    switch (t) {
    case T::Option: return "option";
    case T::Size: return "size";
    case T::SizeButton: return "size-button";
    case T::Default: break;
    }
    return "default";
}

const char* alignName(steer::forms::Align a)
{
    using A = steer::forms::Align;
    switch (a) {
    case A::Right: return "right";
    case A::Centre: return "centre";
    case A::Left: break;
    }
    return "left";
}

// The page's own sizes around a window, which style.css draws with (the build writes them into
// layout.css as custom properties): the page's margin above the windows and the frame's line
// in CSS px, the title bar's height in twips.
constexpr int kPageMarginPx = 16;
constexpr int kFramePx = 1;
constexpr int kTitleBarTwips = 360;

// Where the main window in its own proportions stops fitting the viewport, in CSS px: below
// either, the controls stand in the narrow grid's rows. Across, the client area at the page's
// scale, its frame on both sides and room for a scroll bar beside it. Down, the page's top
// margin, the frame and the title bar over the client area, down to its lowest control or the
// bottom of the side view, whichever ends lower. Both rounded up to a whole ten px, which
// leaves a few px to spare.
struct Breakpoints {
    int width;
    int height;
};

Breakpoints mainWindowBreakpoints()
{
    using namespace steer::forms;
    constexpr double kScrollBarPx = 17;
    auto upToTen = [](double px) { return static_cast<int>(std::ceil(px / 10)) * 10; };
    int lowest = 0;
    for (const ControlRow& r : kGeoTable.rows)
        lowest = std::max(lowest, r.rect.top + r.rect.height);
    const TwipsRect side = sideViewBounds();
    lowest = std::max(lowest, side.top + side.height);
    const double across = kGeoTable.client.width / kPageTwipsPerPixel + 2 * kFramePx + kScrollBarPx;
    const double down = kPageMarginPx + kFramePx + (kTitleBarTwips + lowest) / kPageTwipsPerPixel;
    return {upToTen(across), upToTen(down)};
}

void putRect(const steer::forms::TwipsRect& r)
{
    std::printf("[%d, %d, %d, %d]", r.left, r.top, r.width, r.height);
}

// A bar's range and start, as the form set them from the model, and the boxes of its
// quantity.
void putBar(const steer::forms::Form& form, std::string_view name)
{
    using namespace steer;
    using namespace steer::forms;
    const auto* bar = static_cast<const ScrollBar*>(form.control(std::string(name).c_str()));
    std::printf(", \"min\": %d, \"max\": %d, \"value\": %d, \"controls\": [", bar->Min(),
                bar->Max(), bar->Value());
    const char* separator = "";
    for (const QuantityFacts& q : kQuantities) {
        if (name != q.bar)
            continue;
        for (const BoxFacts& b : kBoxes) {
            if (b.quantity != q.quantity)
                continue;
            std::printf("%s", separator);
            put(std::string(b.name));
            separator = ", ";
        }
    }
    std::printf("]");
}

// The page's order of a window's controls, which is also the order the browser's own Tab
// and a screen reader's cursor follow: the controls that take the focus in the form's Tab
// order, each unit label right after the box it names, and any other label after the row
// before it in the table.
template <std::size_t N>
std::vector<const steer::forms::ControlRow*> pageOrder(const steer::forms::Form& form,
                                                       const steer::forms::WindowTable<N>& table)
{
    using namespace steer::forms;
    std::vector<const ControlRow*> order;
    auto follow = [&](std::string_view name) {
        for (std::size_t i = 0; i < N; ++i) {
            const ControlRow& r = table.rows[i];
            const bool after = r.kind == ControlKind::Label
                               && (r.labelFor.empty() ? i > 0 && table.rows[i - 1].name == name
                                                      : r.labelFor == name);
            if (after)
                order.push_back(&r);
        }
    };
    for (const Control* c : form.controls()) {
        const ControlRow* row = table.find(c->name());
        if (!row || row->kind == ControlKind::Label)
            continue;
        order.push_back(row);
        follow(row->name);
    }
    return order;
}

template <std::size_t N>
void putWindow(const steer::forms::Form& form, const steer::forms::WindowTable<N>& table, bool last)
{
    using namespace steer::forms;
    const std::vector<const ControlRow*> order = pageOrder(form, table);
    if (order.size() != N) {
        std::fprintf(stderr, "pagewords: %.*s's controls and table differ\n",
                     static_cast<int>(table.name.size()), table.name.data());
        std::exit(1);
    }
    std::printf("  {\"name\": ");
    put(table.name);
    std::printf(", \"title\": ");
    put(table.title);
    std::printf(", \"client\": ");
    putRect(table.client);
    std::printf(", \"narrowColumns\": %d, \"controls\": [\n", table.narrowColumns);
    for (std::size_t i = 0; i < N; ++i) {
        const ControlRow& r = *order[i];
        std::printf("    {\"name\": ");
        put(r.name);
        std::printf(", \"kind\": \"%s\", \"rect\": ", kindName(r.kind));
        putRect(r.rect);
        std::printf(", \"caption\": ");
        put(r.caption);
        std::printf(", \"colour\": \"%s\", \"type\": \"%s\", \"align\": \"%s\", \"labelFor\": ",
                    colourName(r.colour), typeName(r.type), alignName(r.align));
        put(r.labelFor);
        std::printf(", \"narrow\": [%d, %d, %d]", r.narrow.row, r.narrow.column, r.narrow.span);
        if (r.kind == ControlKind::ScrollBar)
            putBar(form, r.name);
        std::printf("}%s\n", i + 1 < N ? "," : "");
    }
    std::printf("  ]}%s\n", last ? "" : ",");
}

} // namespace

int main()
{
    using namespace steer::forms;
    fmGeo window;
    const fmTire tire(window);
    std::vector<ControlWords> all = mainWindowWords(window);
    for (ControlWords& w : tireWindowWords())
        all.push_back(std::move(w));

    std::printf("{\"tireDescription\": ");
    put(tireWindowDescription());
    std::printf(",\n \"controls\": [\n");
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ControlWords& w = all[i];
        std::printf("  {\"control\": ");
        put(w.control);
        std::printf(", \"name\": ");
        put(w.name);
        std::printf(", \"description\": ");
        put(w.description);
        std::printf(", \"tooltip\": ");
        put(w.tooltip);
        // A unit label's box, from its row.
        const ControlRow* row = kGeoTable.find(w.control);
        std::printf(", \"labelFor\": ");
        put(std::string(row ? row->labelFor : std::string_view()));
        std::printf("}%s\n", i + 1 < all.size() ? "," : "");
    }
    std::printf(" ],\n \"twipsPerPixel\": %g, \"twipsPerUnit\": [%.17g, %.17g],\n \"sideView\": ",
                kPageTwipsPerPixel, kGeoScale.twipsPerUnitX, kGeoScale.twipsPerUnitY);
    putRect(sideViewBounds());
    const Breakpoints rows = mainWindowBreakpoints();
    std::printf(",\n \"breakpoints\": {\"width\": %d, \"height\": %d}", rows.width, rows.height);
    std::printf(",\n \"page\": {\"marginPx\": %d, \"framePx\": %d, \"titleBarTwips\": %d}",
                kPageMarginPx, kFramePx, kTitleBarTwips);
    // The type sizes in twips, and the smallest a tyre-size box shrinks to, in CSS pixels.
    std::printf(",\n \"types\": {");
    for (TypeRole t : {TypeRole::Default, TypeRole::Option, TypeRole::Size, TypeRole::SizeButton})
        std::printf("%s\"%s\": %d", t == TypeRole::Default ? "" : ", ", typeName(t),
                    pageTypeTwips(t));
    std::printf("},\n \"smallestType\": %d", typePixels(kSmallestSizePoints, 96));
    std::printf(",\n \"diagram\": [\n");
    for (std::size_t i = 0; i < kDiagramTable.size(); ++i) {
        const DiagramRow& d = kDiagramTable[i];
        const Control* shape = window.control(std::string(d.name).c_str());
        const char* kind = controlAs<Line>(shape)          ? "line"
                           : controlAs<CircleShape>(shape) ? "circle"
                                                           : nullptr;
        if (!kind) {
            std::fprintf(stderr, "pagewords: the diagram's %.*s is no line or circle shape\n",
                         static_cast<int>(d.name.size()), d.name.data());
            std::exit(1);
        }
        std::printf("  {\"name\": ");
        put(d.name);
        std::printf(", \"kind\": \"%s\", \"colour\": \"%s\", \"dashed\": %s, \"width\": %d, "
                    "\"filled\": %s}%s\n",
                    kind, colourName(d.colour), d.dash == Dash::Dashed ? "true" : "false", d.width,
                    d.filled ? "true" : "false", i + 1 < kDiagramTable.size() ? "," : "");
    }
    std::printf(" ]");
    std::printf(",\n \"windows\": [\n");
    putWindow(window, kGeoTable, false);
    putWindow(tire, kTireTable, true);
    std::printf(" ]}\n");
    return 0;
}
