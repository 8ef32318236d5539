// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "spokenanswer.h"

namespace steer::forms {

SpokenAnswer::SpokenAnswer(const fmGeo& geo)
    : geo_(geo)
{
}

SpokenAnswer::Shown SpokenAnswer::shownNow() const
{
    Shown shown{geo_.SolveFor(), {}};
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        shown.texts[i] = static_cast<const TextBox*>(geo_.control(kBoxes[i].name))->Text();
    return shown;
}

void SpokenAnswer::started()
{
    told_ = shownNow();
    due_ = false;
    entered_.reset();
    news_ = {};
}

void SpokenAnswer::valueTaken(Quantity changed, bool gaveWay)
{
    // The first value of an event is the user's; the refresh it runs may take in more
    // (its bar settling on a whole number, the unknown's own bar), and the user's gives way
    // there too where the settled value meets a limit.
    if (!entered_)
        entered_ = changed;
    if (gaveWay && changed == *entered_)
        news_.limited = changed;
}

void SpokenAnswer::tireSizeTaken()
{
    news_.fromTireSize = true;
}

bool SpokenAnswer::displayChanged()
{
    if (!told_)
        return false;
    due_ = true;
    return true;
}

std::optional<std::u16string> SpokenAnswer::take()
{
    if (!due_ || !told_)
        return std::nullopt;
    // A drag goes on: it is told once the thumb is let go where it ends.
    for (const ScrollBar* bar : {&geo_.scDiameter, &geo_.scRake, &geo_.scTrail, &geo_.scOffset}) {
        if (bar->thumbHeld())
            return std::nullopt;
    }
    Shown now = shownNow();
    const bool news = now != *told_ || news_.limited || news_.fromTireSize;
    const AnswerNews told = news_;
    due_ = false;
    entered_.reset();
    news_ = {};
    if (!news)
        return std::nullopt;
    told_ = std::move(now);
    return answerWords(geo_, told);
}

} // namespace steer::forms
