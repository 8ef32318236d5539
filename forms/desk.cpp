// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "desk.h"

#include "words.h"

#include <algorithm>

namespace steer::forms {

// What a window's form asks, answered by the desk for that window.
class Desk::WindowSeat : public GeoSeat {
public:
    // Each request a form makes reaches the desk tagged with the window this seat belongs to.
    WindowSeat(Desk& desk, Window window)
        : desk_(desk)
        , window_(window)
    {
    }
    void sendTab() override { desk_.sendTab(window_); }
    void beep() override { desk_.beep(window_); }
    void setFocus(Control& control) override { desk_.setFocus(window_, control); }
    void selectAll(TextBox& box) override { desk_.selectAll(window_, box); }
    void hide() override { desk_.hide(window_); }
    NumberSymbols numberSymbols() const override { return desk_.screen_->numberSymbols(); }
    void showTire() override { desk_.showTire(); }

private:
    Desk& desk_;
    Window window_;
};

// Both seats exist from the start, although the tyre form is only made by showTire.
Desk::Desk(PastTheEnds realTab)
    : realTab_(realTab)
    , geoSeat_(std::make_unique<WindowSeat>(*this, Window::fmGeo))
    , tireSeat_(std::make_unique<WindowSeat>(*this, Window::fmTire))
    , answer_(geo_)
{
    geo_.attach(*geoSeat_);
    // A display change first refreshes the description; only when the answer has words to speak is
    // the end of the event asked for, so they are spoken once the event is over.
    geo_.displayChanged = [this] {
        describe();
        if (answer_.displayChanged())
            askForEventEnd();
    };
    geo_.valueTaken = [this](Quantity changed, bool gaveWay) {
        answer_.valueTaken(changed, gaveWay);
    };
}

Desk::~Desk()
{
    // The callbacks capture this, so they are cleared before the members are destroyed.
    geo_.displayChanged = nullptr;
    geo_.valueTaken = nullptr;
}

Form* Desk::form(Window window)
{
    // Null for the tyre window until showTire makes its form, and again after it is closed.
    return window == Window::fmGeo ? static_cast<Form*>(&geo_) : tire_.get();
}

Control* Desk::control(const std::string& name)
{
    // The main window is searched first, so a name found there never reaches the tyre form.
    if (Control* c = geo_.control(name.c_str()))
        return c;
    return tire_ ? tire_->control(name.c_str()) : nullptr;
}

WindowScreen* Desk::screen(Window window)
{
    if (!screen_)
        return nullptr;
    // Null for both windows before start; the tyre's screen is null until showTire makes it.
    return window == Window::fmGeo ? &screen_->mainWindow() : tireScreen_;
}

void Desk::start(DeskScreen& screen)
{
    // The screen is set, and the main window marked shown, before Form_Load, so that a focus move
    // made while loading reaches the toolkit.
    screen_ = &screen;
    shown_[index(Window::fmGeo)] = true;
    geo_.Form_Load();
    describe();
    answer_.started();
}

// ---- Focus ------------------------------------------------------------------------------

void Desk::focusEntered(Window window, Control& control)
{
    active_ = window;
    Control*& focused = focused_[index(window)];
    Control* previous = focused;
    // The focus is held when the toolkit has reported it, not merely kept for later; only a held
    // control that differs from the new one runs its lost-focus handler, after the new control has
    // been recorded.
    const bool held = held_[index(window)];
    focused = &control;
    held_[index(window)] = true;
    if (previous != &control && held)
        leave(previous);
}

void Desk::focusLeft(Window window)
{
    Control*& focused = focused_[index(window)];
    Control* previous = focused;
    const bool held = held_[index(window)];
    focused = nullptr;
    held_[index(window)] = false;
    if (held)
        leave(previous);
}

void Desk::leave(Control* control)
{
    // Only text boxes have a lost-focus handler.
    auto* box = controlAs<TextBox>(control);
    if (!box)
        return;
    const TextBox* outer = leaving_;
    // The box being left is saved and restored around its handler, so a nested leave does not lose
    // the outer box that beep names as refused.
    leaving_ = box;
    box->lostFocus();
    leaving_ = outer;
}

void Desk::moveFocus(Window window, Control& control, FocusBy how)
{
    WindowScreen* s = screen(window);
    // Where the toolkit gives it now, it has reported it; else the window keeps it for when
    // it is active again.
    if (!(s && shown(window) && s->focus(control, how))) {
        // The control is kept but not marked held, so a later focusEntered on another control runs
        // no lost-focus handler for it.
        focused_[index(window)] = &control;
        held_[index(window)] = false;
    }
}

void Desk::activated(Window window)
{
    Form* f = form(window);
    if (!f)
        return;
    active_ = window;
    Control* c = focused(window);
    // A kept control that cannot take the focus, or none at all, gives way to the next tab stop
    // from it.
    if (!(c && c->takesFocus()))
        c = f->tabTarget(c);
    if (c)
        moveFocus(window, *c, FocusBy::Code);
}

bool Desk::tabPressed(Window window, bool backwards)
{
    Form* f = form(window);
    if (!f)
        return false;
    Control* from = focused(window);
    Control* to = f->tabTarget(from, backwards);
    if (!to)
        return false;
    // Wrap always moves. In Leave mode, going forwards from the last stop gives the first one,
    // whose index is not greater, so false is returned and no focus is moved.
    if (realTab_ == PastTheEnds::Leave && from) {
        // Past the last stop (or the first, backwards) the order wraps round: a page lets
        // the focus go on out of the window instead.
        const auto& order = f->controls();
        const auto at = [&order](const Control* c) {
            return std::find(order.begin(), order.end(), c) - order.begin();
        };
        if (backwards ? at(to) >= at(from) : at(to) <= at(from))
            return false;
    }
    moveFocus(window, *to, backwards ? FocusBy::Backtab : FocusBy::Tab);
    return true;
}

void Desk::stepFocus(Window window, bool backwards)
{
    Form* f = form(window);
    // Like a Tab, but it always wraps and is marked as a move by code.
    if (Control* to = f ? f->tabTarget(focused(window), backwards) : nullptr)
        moveFocus(window, *to, FocusBy::Code);
}

void Desk::backgroundClicked(Window window)
{
    // Only the main window has a click handler.
    if (window == Window::fmGeo)
        geo_.Form_Click();
}

void Desk::closeAsked(Window window)
{
    // Only the tyre window can be closed, and only while its form exists.
    if (window != Window::fmTire || !tire_)
        return;
    const bool wasActive = active_ == Window::fmTire;
    shown_[index(Window::fmTire)] = false;
    focused_[index(Window::fmTire)] = nullptr;
    held_[index(Window::fmTire)] = false;
    // Tabs queued for the tyre window and a refusal waiting for it are dropped with it.
    std::erase(tabs_, Window::fmTire);
    if (refusal_ && refusal_->window == Window::fmTire)
        refusal_.reset();
    // The screen made from the tyre form goes before the form itself.
    if (screen_)
        screen_->dropTire();
    tireScreen_ = nullptr;
    tire_.reset();
    if (wasActive)
        activated(Window::fmGeo);
}

bool Desk::escapePressed(Window window)
{
    // Returns whether Escape was used: only the tyre window closes on it.
    if (window != Window::fmTire || !tire_)
        return false;
    closeAsked(window);
    return true;
}

void Desk::optionArrow(OptionButton& option, int direction)
{
    // The window is the main one only when its control of that name is this very button.
    const Window window = geo_.control(option.name()) == &option ? Window::fmGeo : Window::fmTire;
    if (OptionButton* next = option.arrow(direction))
        moveFocus(window, *next, direction < 0 ? FocusBy::Backtab : FocusBy::Tab);
}

// ---- After the event --------------------------------------------------------------------

void Desk::askForEventEnd()
{
    // At most one call is asked for until eventReturned clears the flag; without a screen nothing
    // is asked.
    if (eventEndAsked_ || !screen_)
        return;
    eventEndAsked_ = true;
    screen_->callAfterEvent();
}

void Desk::eventReturned()
{
    eventEndAsked_ = false;
    // A focus the Tabs move raises lost-focus handlers, which come back here: the outer
    // call goes on with the queue.
    if (delivering_)
        return;
    delivering_ = true;
    // Each queued Tab moves on from the window's focus at the time it runs, so two Tabs advance
    // two stops.
    while (!tabs_.empty()) {
        const Window window = tabs_.front();
        tabs_.pop_front();
        Form* f = form(window);
        if (Control* to = f ? f->tabTarget(focused(window)) : nullptr)
            moveFocus(window, *to, FocusBy::Tab);
    }
    if (std::optional<std::u16string> words = answer_.take(); words && screen_)
        screen_->announced(*words);
    if (refusal_) {
        // The refusal is copied and cleared before the screen is told, so a refusal raised
        // meanwhile is not lost.
        const Refusal r = *refusal_;
        refusal_.reset();
        if (WindowScreen* s = screen(r.window))
            s->refused(r.box, refusalWords(r.window));
    }
    delivering_ = false;
}

// ---- What the forms ask -----------------------------------------------------------------

void Desk::sendTab(Window window)
{
    // Queued rather than done at once, so the handler that asked finishes before the focus moves.
    tabs_.push_back(window);
    askForEventEnd();
}

void Desk::beep(Window window)
{
    if (WindowScreen* s = screen(window))
        s->beep();
    // By the box being left, unless the handler names another.
    if (!(refusal_ && refusal_->window == window && refusal_->box))
        refusal_ = Refusal{window, leaving_};
    askForEventEnd();
}

void Desk::setFocus(Window window, Control& control)
{
    moveFocus(window, control, FocusBy::Code);
}

void Desk::selectAll(Window window, TextBox& box)
{
    if (WindowScreen* s = screen(window))
        s->selectAll(box);
    // A refused value: told by the box the handler points at.
    if (refusal_ && refusal_->window == window)
        refusal_->box = &box;
}

void Desk::hide(Window window)
{
    if (!shown(window))
        return;
    shown_[index(window)] = false;
    if (WindowScreen* s = screen(window))
        s->hide();
    // Hiding the active tyre window hands the activation back to the main window.
    if (active_ == window && window == Window::fmTire)
        activated(Window::fmGeo);
}

void Desk::showTire()
{
    // The form and its screen are made once and kept across hides until closeAsked; the window's
    // focus starts at its first tab stop.
    if (!tire_) {
        tire_ = std::make_unique<fmTire>(geo_);
        tire_->attach(*tireSeat_);
        tire_->estimateTaken = [this] { answer_.tireSizeTaken(); };
        tireScreen_ = screen_ ? &screen_->makeTire(*tire_) : nullptr;
        focused_[index(Window::fmTire)] = tire_->tabTarget(nullptr);
    }
    shown_[index(Window::fmTire)] = true;
    if (tireScreen_)
        tireScreen_->show();
    activated(Window::fmTire);
}

// ---- The description --------------------------------------------------------------------

void Desk::describe()
{
    if (!screen_)
        return;
    std::u16string now =
        diagramDescription(geo_.quantities(), geo_.SolveFor(), screen_->numberSymbols());
    // An unchanged description is not sent again, so display changes that leave the text the same
    // say nothing.
    if (now == description_)
        return;
    description_ = std::move(now);
    screen_->described(description_);
}

} // namespace steer::forms
