// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "tireform.h"

#include "geoform.h"
#include "text/tiresize.h"
#include "handlertrace.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace steer::forms {

fmTire::fmTire(fmGeo& owner)
    : owner_(owner)
{
    comEstimate.Click = [this] { comEstimate_Click(); };
    controls_ = {&Text1, &Text2, &Text3, &comEstimate, &Label1, &Label2};
}

void fmTire::comEstimate_Click()
{
    HandlerTrace trace("comEstimate_Click");
    const NumberSymbols symbols = seat().numberSymbols();
    // The three figures and the box each was read from. A whole size typed or pasted into
    // the first box stands for all three.
    TextBox* from[3] = {&Text1, &Text2, &Text3};
    std::optional<double> figures[3];
    const std::optional<double> first = textToNumber(Text1.Text(), symbols);
    if (const std::optional<TireSize> whole =
            first ? std::nullopt : readTireSize(Text1.Text(), symbols)) {
        figures[0] = whole->width;
        figures[1] = whole->ratio;
        figures[2] = whole->rim;
        from[1] = from[2] = &Text1;
    } else {
        figures[0] = first;
        figures[1] = textToNumber(Text2.Text(), symbols);
        figures[2] = textToNumber(Text3.Text(), symbols);
    }
    // No tyre has a width, ratio or rim of zero or less: such a figure is refused like
    // text that is no number.
    for (int i = 0; i < 3; ++i) {
        if (!(figures[i] && *figures[i] > 0))
            return refuse(*from[i]);
    }
    const double width = *figures[0];
    const double ratio = *figures[1];
    const double rim = *figures[2];

    // One sidewall for each side of the wheel: the ratio as a fraction, times the width.
    const double sidewall1 = ratio / 100 * width;
    const double sidewall2 = ratio / 100 * width;
    const double diameter = rim * kMillimetresPerInch + (sidewall1 + sidewall2);
    // Only a huge number overflows, or gives a text the main window could not read back:
    // blame the box holding the largest figure, the first of equals.
    const std::u16string estimate = numberToText(diameter, symbols);
    if (!std::isfinite(diameter) || !textToNumber(estimate, symbols)) {
        const auto largest = std::max_element(std::begin(figures), std::end(figures));
        return refuse(*from[largest - std::begin(figures)]);
    }

    // The main window takes the estimate in as if it had been typed into the box and the
    // box left; its focus stays where it is.
    owner_.txmmDiameter.setText(estimate);
    owner_.txmmDiameter_lostfocus();
    if (estimateTaken)
        estimateTaken();

    seat().hide();
    Text1.setText(u"");
    Text2.setText(u"");
    Text3.setText(u"");
    // Shown again, the window is ready for the next size.
    seat().setFocus(Text1);
}

void fmTire::refuse(TextBox& box)
{
    seat().beep();
    seat().setFocus(box);
    seat().selectAll(box);
}

} // namespace steer::forms
