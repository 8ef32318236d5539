// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Where the tyre-size window opens, over rectangles alone, in one unit (a desktop's pixels,
// a page's CSS pixels): the same rule for the desktop and the page.
#pragma once

namespace steer::forms {

struct Rect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; } // one past the last column
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(const Rect& r) const
    {
        return r.left >= left && r.top >= top && r.right() <= right() && r.bottom() <= bottom();
    }
};

enum class DialogPlace { Right, Left, Below, OverSideView, Unplaced };

// The place's name: the page's class for it ("right", "left", "below", "over-side-view"),
// empty for none.
const char* placeName(DialogPlace place);

struct DialogSpot {
    DialogPlace place;
    int left;
    int top;
};

// The space between the main window and the tyre-size window beside it.
inline constexpr int kDialogGap = 8;

// The tyre-size window of the given outer size beside the main window `owner`, within
// `area` (the screen's available space, or the page's width and height): on the right
// where it fits whole, else on the left, else below, top or left edge level with the main
// window's; failing all three, over the main window's top left corner, where the side view
// is, only where it then ends left of `controls` (the main window's controls) and fits;
// else Unplaced, and the windowing system places it.
DialogSpot placeDialog(Rect owner, Rect area, int width, int height, Rect controls);

} // namespace steer::forms
