// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "placement.h"

namespace steer::forms {

const char* placeName(DialogPlace place)
{
    switch (place) {
    case DialogPlace::Right: return "right";
    case DialogPlace::Left: return "left";
    case DialogPlace::Below: return "below";
    case DialogPlace::OverSideView: return "over-side-view";
    case DialogPlace::Unplaced: break;
    }
    return "";
}

DialogSpot placeDialog(Rect owner, Rect area, int width, int height, Rect controls)
{
    // These are tried in this order, and the first that fits whole wins. Right and left keep the
    // top edge level with the owner's; below keeps the left edge level.
    const DialogSpot beside[] = {
        {DialogPlace::Right, owner.right() + kDialogGap, owner.top},
        {DialogPlace::Left, owner.left - kDialogGap - width, owner.top},
        {DialogPlace::Below, owner.left, owner.bottom() + kDialogGap},
    };
    for (const DialogSpot& s : beside) {
        if (area.contains({s.left, s.top, width, height}))
            return s;
    }
    const Rect over{owner.left, owner.top, width, height};
    // For example, with the owner at left 100 and a dialog 300 wide, over.right() is 400. Controls
    // starting at 420 allow this place, but controls starting at 380 do not.
    if (over.right() <= controls.left && area.contains(over))
        return {DialogPlace::OverSideView, over.left, over.top};
    return {DialogPlace::Unplaced, owner.left, owner.top};
}

} // namespace steer::forms
