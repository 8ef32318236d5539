// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the calculator's windows tell a screen reader and the pointer: a name, a description
// and a one-line tooltip for every control, and the description of the diagram. The desktop and
// the page say the same words. Which box a unit label names is its row's (controltable.h).
#pragma once

#include "form.h"
#include "geometry.h"
#include "text/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steer::forms {

class fmGeo;

struct ControlWords {
    std::string control; // the control's name
    std::string name;    // its accessible name
    std::string description;
    std::string tooltip;
};

// Every option button, box, unit label and scroll bar of the main window, and its button.
std::vector<ControlWords> mainWindowWords(const fmGeo& window);

// The tyre-size window's boxes, separators and button.
std::vector<ControlWords> tireWindowWords();
std::string tireWindowDescription();

// The main window's description: the four quantities the diagram shows, as the boxes show
// them, and which of them is the unknown.
std::u16string diagramDescription(const Geometry& g, Quantity unknown,
                                  const NumberSymbols& symbols);

// What a screen reader is told after a change the calculator took in, as the boxes show it:
// the unknown ("Rake 22.4 degrees."), then, from the tyre-size window, the diameter it
// gave, and where the user's value gave way at a limit, that quantity as it stands now.
struct AnswerNews {
    bool fromTireSize = false;       // the wheel diameter came from a tyre size
    std::optional<Quantity> limited; // the user's quantity, where it gave way at a limit
};
std::u16string answerWords(const fmGeo& window, const AnswerNews& news);

// What the window says of a value it refused, after the beep.
std::u16string refusalWords(Window window);

// A scroll bar's value as a screen reader says it: the number and what the bar counts in
// ("96 millimetres"); a bar of no quantity, the number alone.
std::u16string barValueText(std::string_view bar, int value, const NumberSymbols& symbols);

} // namespace steer::forms
