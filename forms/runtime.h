// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The controls of the calculator's windows as the handlers see them: state, and the events
// the forms run time raises. Each control's face (a Qt widget, a page's element) shows the
// state and passes the user's actions in; the rules every face must follow live here, once:
//  - assigning a scroll bar a new value, or selecting an option button, raises its event at
//    once, nested inside the assignment; assigning the value a bar holds raises nothing;
//  - one option button of a group is selected at a time;
//  - setting a box's text from code raises no event.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace steer::forms {

class Control {
public:
    // What a control is, as it reports it: the faces and the desk tell controls apart by it,
    // so that the page's build carries no run-time type information.
    enum class Kind { TextBox, ScrollBar, OptionButton, CommandButton, Label, Line, CircleShape };

    explicit Control(const char* name)
        : name_(name)
    {
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const char* name() const { return name_; }
    virtual Kind kind() const = 0;
    // Whether the control takes the focus by Tab as it stands now.
    virtual bool isTabStop() const { return false; }
    // Whether the control can hold the focus as it stands now, by Tab or otherwise.
    virtual bool takesFocus() const { return isTabStop(); }

    // Set by the face: called whenever code has changed what the control shows.
    std::function<void()> shown;

protected:
    void show() const
    {
        if (shown)
            shown();
    }

private:
    const char* name_;
};

class TextBox : public Control {
public:
    static constexpr Kind kKind = Kind::TextBox;
    Kind kind() const override { return kKind; }
    using Control::Control;

    const std::u16string& Text() const { return text_; }
    bool Locked() const { return locked_; }
    bool isTabStop() const override { return true; } // locked or not

    // By code: shown, and no event raised.
    void setText(std::u16string text);
    void setLocked(bool locked);
    // The user has edited the text in the face, which shows it already.
    void edited(std::u16string text) { text_ = std::move(text); }

    // Events, raised by the face. A key press carries the character's code (13 for Enter)
    // before the character takes effect; the handler may change it, 0 swallowing the key.
    void keyPress(short& KeyAscii);
    void lostFocus();

    std::function<void(short&)> KeyPress;
    std::function<void()> LostFocus;

private:
    std::u16string text_;
    bool locked_ = false;
};

class ScrollBar : public Control {
public:
    static constexpr Kind kKind = Kind::ScrollBar;
    Kind kind() const override { return kKind; }
    ScrollBar(const char* name, int min, int max, int largeChange, int value)
        : Control(name)
        , min_(min)
        , max_(max)
        , largeChange_(largeChange)
        , value_(value)
    {
    }

    int Value() const { return value_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    bool Enabled() const { return enabled_; }
    bool isTabStop() const override { return enabled_; }
    bool thumbHeld() const { return thumbHeld_; }

    // By code or by the user: held within the range. A new value is shown and raises the
    // change event at once (the scroll event while the user holds the thumb); the value the
    // bar holds already raises nothing.
    void setValue(int value);
    void setEnabled(bool enabled);

    // The user's gestures, for faces that draw their own bar. A disabled bar takes none.
    void
    enter(int value); // a value of the user's (Home, End, the wheel); none while the thumb is held
    void arrow(int direction); // -1 left arrow, +1 right arrow: the small step
    void track(int direction); // a click in the track beside the thumb: the large step
    void pressThumb();
    void dragThumb(int value); // the scroll event at each new place
    void releaseThumb();       // one more change where the drag ended somewhere new

    std::function<void()> Change;
    std::function<void()> Scroll;

private:
    int min_;
    int max_;
    int smallChange_ = 1;
    int largeChange_;
    int value_;
    bool enabled_ = true;
    bool thumbHeld_ = false;
    int valueAtPress_ = 0;
};

class OptionButton : public Control {
public:
    static constexpr Kind kKind = Kind::OptionButton;
    Kind kind() const override { return kKind; }
    OptionButton(const char* name, const char* caption)
        : Control(name)
        , caption_(caption)
    {
    }

    const char* Caption() const { return caption_; }
    bool Value() const { return value_; }
    bool Enabled() const { return enabled_; }
    // The group is one Tab stop, at its selected button; a click gives any enabled one the focus.
    bool isTabStop() const override { return value_ && enabled_; }
    bool takesFocus() const override { return enabled_; }

    // Selecting clears the group's other buttons and raises this button's click at once.
    void setValue(bool selected);
    // The user clicks the button: selects it, or raises its click again if it is selected.
    void click();
    // The user presses an arrow key on it: the next enabled button of the group that way,
    // wrapping round, is selected, and returned so that the desk can give it the focus.
    OptionButton* arrow(int direction);

    std::function<void()> Click;

private:
    friend class OptionGroup;
    const char* caption_;
    bool value_ = false;
    bool enabled_ = true;
    std::vector<OptionButton*>* group_ = nullptr;
};

// The option buttons of one window, in their order down the window.
class OptionGroup {
public:
    explicit OptionGroup(std::vector<OptionButton*> buttons);
    const std::vector<OptionButton*>& buttons() const { return buttons_; }

private:
    std::vector<OptionButton*> buttons_;
};

class CommandButton : public Control {
public:
    static constexpr Kind kKind = Kind::CommandButton;
    Kind kind() const override { return kKind; }
    CommandButton(const char* name, const char* caption)
        : Control(name)
        , caption_(caption)
    {
    }

    const char* Caption() const { return caption_; }
    bool Enabled() const { return enabled_; }
    bool isTabStop() const override { return enabled_; }
    void setEnabled(bool enabled);
    // Pressed by the user: raises the click while the button is enabled.
    void click();

    std::function<void()> Click;

private:
    const char* caption_;
    bool enabled_ = true;
};

// A unit label or separator: a caption, no events, never the focus.
class Label : public Control {
public:
    static constexpr Kind kKind = Kind::Label;
    Kind kind() const override { return kKind; }
    Label(const char* name, const char* caption)
        : Control(name)
        , caption_(caption)
    {
    }
    const char* Caption() const { return caption_; }

private:
    const char* caption_;
};

// Lines and circle shapes of the diagram hold their coordinates in single precision, as a
// drawing control does; code reads back what they hold. A changed coordinate is shown.
class Line : public Control {
public:
    static constexpr Kind kKind = Kind::Line;
    Kind kind() const override { return kKind; }
    Line(const char* name, double x1, double y1, double x2, double y2);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(double v) { store(x1_, v); }
    void setY1(double v) { store(y1_, v); }
    void setX2(double v) { store(x2_, v); }
    void setY2(double v) { store(y2_, v); }

private:
    void store(float& slot, double v);
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class CircleShape : public Control {
public:
    static constexpr Kind kKind = Kind::CircleShape;
    Kind kind() const override { return kKind; }
    CircleShape(const char* name, double left, double top, double width, double height);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(double v) { store(left_, v); }
    void setTop(double v) { store(top_, v); }
    void setWidth(double v) { store(width_, v); }
    void setHeight(double v) { store(height_, v); }

private:
    void store(float& slot, double v);
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// The control as the kind C, or null where it is another kind.
template <class C> C* controlAs(Control* c)
{
    return c && c->kind() == C::kKind ? static_cast<C*>(c) : nullptr;
}
template <class C> const C* controlAs(const Control* c)
{
    return c && c->kind() == C::kKind ? static_cast<const C*>(c) : nullptr;
}

} // namespace steer::forms
