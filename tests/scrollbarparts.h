// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Where a part of a scroll bar (an arrow, the track beside the thumb, the thumb) lies now,
// for driving it with mouse events.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace steer {

// The style's description of the bar as it stands now.
inline QStyleOptionSlider sliderOption(QScrollBar* bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return opt;
}

inline QPoint centreOf(QScrollBar* bar, QStyle::SubControl part)
{
    const QStyleOptionSlider opt = sliderOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

} // namespace steer
