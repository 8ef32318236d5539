// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Both windows as one desk, apart from any toolkit: the run time's rules around the
// handlers, kept once for the desktop and the page.
//  - Each window keeps its own focused control, and one window is the active one.
//  - A box is left (its lost-focus event) only when the focus passes to another control of
//    its own window, or to nothing; never when another window takes the keyboard.
//  - A Tab a handler sends is queued and moves the focus once the toolkit's event that ran
//    the handler has returned; it wraps from the last stop to the first.
//  - A real Tab or Shift+Tab follows the form's order. Past the last or first stop the
//    desktop wraps round; a page lets the focus leave the window, so that the keyboard is
//    never trapped in it.
//  - A window that becomes active puts the focus back on its own control, or, where that
//    cannot take it now, on the next one that can.
//  - The tyre-size window is made when first shown, hidden by its estimate, and gone when
//    the user closes it, by its close box or Escape.
//  - An arrow key on an option button selects the next one of its group and gives it the
//    focus.
//  - A refused value is told once the event has returned, as the window, the box that holds
//    it and the words to show; the main window's description only when it has changed.
//  - The answer is told once the event has returned, as the spoken answer decides
//    (spokenanswer.h).
// A toolkit reports what the user did (focus entered a control or nothing, a window
// activated, Tab pressed, the background clicked, close asked) and its screens show what they
// are told.
#pragma once

#include "geoform.h"
#include "spokenanswer.h"
#include "tireform.h"
#include "words.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace steer::forms {

// How the focus comes to a control: a Tab selects a box's whole text.
enum class FocusBy { Tab, Backtab, Code };

// What a toolkit does for one window.
class WindowScreen {
public:
    virtual ~WindowScreen() = default;
    // Gives the control the keyboard focus; true when it has it now, having reported it.
    // A hidden or inactive window may only note it, and returns false.
    virtual bool focus(Control& control, FocusBy how) = 0;
    virtual void selectAll(TextBox& box) = 0;
    // Shows the window, or brings it to the front as it is, and gives it the keyboard.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void beep() = 0;
    // A value refused: the words to show by the box that holds it (null: the window's).
    virtual void refused(const TextBox* box, const std::u16string& words) = 0;
};

// What a toolkit does for the desktop as a whole.
class DeskScreen {
public:
    virtual ~DeskScreen() = default;
    virtual WindowScreen& mainWindow() = 0;
    // Builds the tyre-size window and its screen for its new form, hidden.
    virtual WindowScreen& makeTire(fmTire& form) = 0;
    // The tyre-size window and its screen go; its form goes right after.
    virtual void dropTire() = 0;
    // The main window's description, told when it says something new.
    virtual void described(const std::u16string& text) = 0;
    // The answer after a change, to be spoken politely without moving the focus.
    virtual void announced(const std::u16string& text) = 0;
    // Something waits for the end of the running event: the toolkit calls eventReturned()
    // once its event has returned (a toolkit that always does may ignore this).
    virtual void callAfterEvent() = 0;
    // The symbols of the user's locale, read whenever a number is written or read.
    virtual NumberSymbols numberSymbols() const = 0;
};

class Desk {
public:
    // What a real Tab does past the last or first stop of a window.
    enum class PastTheEnds { Wrap, Leave };

    explicit Desk(PastTheEnds realTab);
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    fmGeo& geo() { return geo_; }
    const fmGeo& geo() const { return geo_; }
    fmTire* tire() { return tire_.get(); }
    // The window's form; null for a tyre-size window that does not exist.
    Form* form(Window window);
    // A control of either window by name; null if no window that exists has it.
    Control* control(const std::string& name);

    // The main window's load event, with the toolkit's screen attached; told its first
    // description.
    void start(DeskScreen& screen);

    Control* focused(Window window) const { return focused_[index(window)]; }
    Window active() const { return active_; }
    bool shown(Window window) const { return shown_[index(window)]; }

    // ---- What the toolkit reports ----------------------------------------------------
    // The keyboard focus entered a control of the window (by any means).
    void focusEntered(Window window, Control& control);
    // The window's focused control lost the focus to nothing in the window.
    void focusLeft(Window window);
    // The window became the active one (its first showing included).
    void activated(Window window);
    // A real Tab, or Shift+Tab, in the window: false where the toolkit should let the focus
    // go on as it does (out of the window).
    bool tabPressed(Window window, bool backwards);
    // The focus one step on or back, wrapping round (a command button's arrow keys).
    void stepFocus(Window window, bool backwards);
    // A click on the window's bare background.
    void backgroundClicked(Window window);
    // The user asks to close the window: the tyre-size window is gone; the main window
    // ends the program, which its toolkit does.
    void closeAsked(Window window);
    // Escape pressed in the window: the tyre-size window closes as by its close box, a small
    // window's key on every desktop and page; the main window ignores it. True where the
    // key was taken.
    bool escapePressed(Window window);
    // An arrow key on an option button: the next enabled button of its group that way is
    // selected and takes the focus, as a Tab (Shift+Tab backwards) gives it.
    void optionArrow(OptionButton& option, int direction);
    // The toolkit's event has returned: queued Tabs move the focus, the answer and a refusal
    // are told.
    void eventReturned();

private:
    class WindowSeat;
    static std::size_t index(Window w) { return w == Window::fmGeo ? 0 : 1; }
    WindowScreen* screen(Window window);

    // What the forms ask from their seats.
    void sendTab(Window window);
    void beep(Window window);
    void setFocus(Window window, Control& control);
    void selectAll(Window window, TextBox& box);
    void hide(Window window);
    void showTire();

    void moveFocus(Window window, Control& control, FocusBy how);
    void leave(Control* control);
    void describe();
    void askForEventEnd();

    struct Refusal {
        Window window;
        const TextBox* box;
    };

    PastTheEnds realTab_;
    DeskScreen* screen_ = nullptr;
    std::unique_ptr<WindowSeat> geoSeat_;
    std::unique_ptr<WindowSeat> tireSeat_;
    fmGeo geo_;
    std::unique_ptr<fmTire> tire_;
    WindowScreen* tireScreen_ = nullptr;

    Control* focused_[2] = {nullptr, nullptr};
    // Whether the toolkit has reported the focused control as having the keyboard focus:
    // one only noted for a window that was not active was never left.
    bool held_[2] = {false, false};
    bool shown_[2] = {false, false};
    Window active_ = Window::fmGeo;
    std::deque<Window> tabs_;
    bool delivering_ = false;
    bool eventEndAsked_ = false;
    // The box whose lost focus is running: a refusal is told by it.
    const TextBox* leaving_ = nullptr;
    std::optional<Refusal> refusal_;
    std::u16string description_;
    SpokenAnswer answer_;
};

} // namespace steer::forms
