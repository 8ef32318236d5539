// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "runtime.h"

#include <algorithm>

namespace steer::forms {

void TextBox::setText(std::u16string text)
{
    // Equal text shows nothing, so a refresh rewriting unchanged boxes makes the face do no work.
    if (text == text_)
        return;
    text_ = std::move(text);
    show();
}

void TextBox::setLocked(bool locked)
{
    if (locked == locked_)
        return;
    locked_ = locked;
    show();
}

void TextBox::keyPress(short& KeyAscii)
{
    // With no handler, the key passes through unchanged.
    if (KeyPress)
        KeyPress(KeyAscii);
}

void TextBox::lostFocus()
{
    if (LostFocus)
        LostFocus();
}

void ScrollBar::setValue(int value)
{
    // The value is clamped before the comparison. For example, a bar over 0..100 holding 100 and
    // given 150 clamps to 100 and raises nothing.
    value = std::clamp(value, min_, max_);
    if (value == value_)
        return;
    value_ = value;
    show();
    // Raised at once: the handler runs, and may assign this bar again, before this returns.
    const std::function<void()>& event = thumbHeld_ ? Scroll : Change;
    if (event)
        event();
}

void ScrollBar::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Disabling drops a held thumb without the change event releaseThumb would raise, so a drag
    // cut short this way ends silently.
    if (!enabled)
        thumbHeld_ = false;
    show();
}

void ScrollBar::enter(int value)
{
    if (enabled_ && !thumbHeld_)
        setValue(value);
}

void ScrollBar::arrow(int direction)
{
    // A step past either end is clamped by setValue, so an arrow at the limit raises nothing.
    if (enabled_ && !thumbHeld_)
        setValue(value_ + (direction < 0 ? -smallChange_ : smallChange_));
}

void ScrollBar::track(int direction)
{
    if (enabled_ && !thumbHeld_)
        setValue(value_ + (direction < 0 ? -largeChange_ : largeChange_));
}

void ScrollBar::pressThumb()
{
    if (!enabled_ || thumbHeld_)
        return;
    thumbHeld_ = true;
    // This is kept so that releaseThumb can tell whether the drag ended anywhere new.
    valueAtPress_ = value_;
}

void ScrollBar::dragThumb(int value)
{
    if (thumbHeld_)
        setValue(value);
}

void ScrollBar::releaseThumb()
{
    if (!thumbHeld_)
        return;
    thumbHeld_ = false;
    // Releasing the thumb where the drag left it is one more change; a press and release
    // that moved nothing is none.
    if (value_ != valueAtPress_ && Change)
        Change();
}

OptionGroup::OptionGroup(std::vector<OptionButton*> buttons)
    : buttons_(std::move(buttons))
{
    for (OptionButton* b : buttons_)
        b->group_ = &buttons_;
}

void OptionButton::setValue(bool selected)
{
    if (selected == value_)
        return;
    // The whole group holds its new state before any of it is shown.
    value_ = selected;
    std::vector<OptionButton*> cleared;
    if (selected && group_) {
        for (OptionButton* other : *group_) {
            if (other != this && other->value_) {
                other->value_ = false;
                cleared.push_back(other);
            }
        }
    }
    show();
    for (const OptionButton* other : cleared)
        other->show();
    // Click is raised only on selecting, never on clearing, and only after every affected button
    // has been shown.
    if (selected && Click)
        Click();
}

void OptionButton::click()
{
    if (!enabled_)
        return;
    // A button already selected keeps its state and raises Click again without calling setValue.
    if (value_) {
        if (Click)
            Click();
        return;
    }
    setValue(true);
}

OptionButton* OptionButton::arrow(int direction)
{
    if (!group_)
        return nullptr;
    const std::vector<OptionButton*>& buttons = *group_;
    const auto n = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t here = std::find(buttons.begin(), buttons.end(), this) - buttons.begin();
    const int step = direction < 0 ? -1 : 1;
    // i runs from 1 to n-1, so this button itself is never chosen; where no other button is
    // enabled, null is returned and nothing changes.
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        // The double modulo wraps negatives. For example, with n 4, here 0 and step -1, i 1 gives
        // ((0-1)%4+4)%4 = 3, the last button.
        OptionButton* next = buttons[static_cast<std::size_t>(((here + step * i) % n + n) % n)];
        if (next->enabled_) {
            next->setValue(true);
            return next;
        }
    }
    return nullptr;
}

void CommandButton::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    show();
}

void CommandButton::click()
{
    if (enabled_ && Click)
        Click();
}

Line::Line(const char* name, double x1, double y1, double x2, double y2)
    : Control(name)
    , x1_(static_cast<float>(x1))
    , y1_(static_cast<float>(y1))
    , x2_(static_cast<float>(x2))
    , y2_(static_cast<float>(y2))
{
}

void Line::store(float& slot, double v)
{
    // A coordinate computed in double precision is held rounded to single precision.
    const float f = static_cast<float>(v);
    // The comparison happens after rounding, so a new double that rounds to the float already held
    // is neither stored nor shown.
    if (f == slot)
        return;
    slot = f;
    show();
}

CircleShape::CircleShape(const char* name, double left, double top, double width, double height)
    : Control(name)
    , left_(static_cast<float>(left))
    , top_(static_cast<float>(top))
    , width_(static_cast<float>(width))
    , height_(static_cast<float>(height))
{
}

void CircleShape::store(float& slot, double v)
{
    // As in Line::store, the rounded value decides whether anything is shown.
    const float f = static_cast<float>(v);
    if (f == slot)
        return;
    slot = f;
    show();
}

} // namespace steer::forms
