// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The answer a screen reader says after a change the main window took in, in the words and
// numbers its boxes show (words.h). The desk tells it once the event has returned, at most
// once an event:
//  - where the event changed what the boxes show or the unknown, or the user's value gave
//    way at a limit, or a tyre size was taken in; a change that leaves every box and the
//    unknown as they were says nothing;
//  - never while a thumb is held, so that a drag is told where it ends;
//  - nothing before the load event has run, whose values are no change to tell.
#pragma once

#include "geoform.h"
#include "quantities.h"
#include "words.h"

#include <array>
#include <optional>
#include <string>

namespace steer::forms {

class SpokenAnswer {
public:
    explicit SpokenAnswer(const fmGeo& geo);

    // The main window as its load event leaves it: what it shows first.
    void started();
    // A value the main window took in, and whether it gave way at a limit.
    void valueTaken(Quantity changed, bool gaveWay);
    // The wheel diameter came from a tyre size.
    void tireSizeTaken();
    // The main window shows something new; true where an answer may be due once the event
    // has returned.
    bool displayChanged();
    // Once the event has returned: the words to say, if the event brought news.
    std::optional<std::u16string> take();

private:
    // What the boxes show and which quantity is the unknown.
    struct Shown {
        Quantity unknown;
        std::array<std::u16string, kBoxes.size()> texts;
        bool operator==(const Shown&) const = default;
    };
    Shown shownNow() const;

    const fmGeo& geo_;
    std::optional<Shown> told_; // none before the load event has run
    bool due_ = false;
    // The event's first value taken in, and what the answer adds to the unknown.
    std::optional<Quantity> entered_;
    AnswerNews news_;
};

} // namespace steer::forms
