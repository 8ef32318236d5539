// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page as the desk sees it: one screen for each window, made from one template, and the
// page as a whole. Whatever code changes on a control, and whatever the desk asks of the page,
// goes out as one message each through the page's listener (messages.js makes them).
#pragma once

#include "desk.h"
#include "diagramtable.h"
#include "words.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

// In messages.js, which names these and the codes below in the same order
// (tests/typecheck/boundary.mjs checks both halves). A window goes by its name; a focus is given
// as forms::FocusBy's number, a window's request as WindowRequest's.
extern "C" {
void steer_listen(emscripten::EM_VAL listener);
void steer_post_textbox(const char* control, const char16_t* text, int locked);
void steer_post_scrollbar(const char* control, int value, int min, int max, int smallChange,
                          int largeChange, int enabled, const char16_t* valueText);
void steer_post_option(const char* control, int selected, int enabled);
void steer_post_button(const char* control, int enabled);
void steer_post_line(const char* control, double x1, double y1, double x2, double y2);
void steer_post_circle(const char* control, double cx, double cy, double rx, double ry);
int steer_post_focus(const char* control, int by);
void steer_post_select_all(const char* control);
void steer_post_window(int kind, const char* window);
void steer_post_refused(const char* window, const char* control, const char16_t* text);
void steer_post_description(const char16_t* text);
void steer_post_announced(const char16_t* text);
void steer_trace_to(emscripten::EM_VAL listener);
void steer_post_trace(const char* what, int depth, const char* handler);
}

namespace steer::web {

// What a window is asked, as steer_post_window's kind.
enum class WindowRequest { Show, Hide, Drop, Beep };

// A control's whole state, as the page shows it. Labels show nothing that changes. A bar's
// value goes with the words a screen reader says for it, in the locale's digits.
inline void post(const forms::Control& c, const NumberSymbols& symbols)
{
    using namespace forms;
    const char* name = c.name();
    if (const auto* box = controlAs<TextBox>(&c))
        steer_post_textbox(name, box->Text().c_str(), box->Locked());
    else if (const auto* bar = controlAs<ScrollBar>(&c))
        steer_post_scrollbar(name, bar->Value(), bar->Min(), bar->Max(), bar->SmallChange(),
                             bar->LargeChange(), bar->Enabled(),
                             forms::barValueText(name, bar->Value(), symbols).c_str());
    else if (const auto* option = controlAs<OptionButton>(&c))
        steer_post_option(name, option->Value(), option->Enabled());
    else if (const auto* button = controlAs<CommandButton>(&c))
        steer_post_button(name, button->Enabled());
    else if (const auto* line = controlAs<Line>(&c))
        steer_post_line(name, line->X1(), line->Y1(), line->X2(), line->Y2());
    else if (const auto* circle = controlAs<CircleShape>(&c)) {
        const Ellipse e = fitCircle(name, circle->Left(), circle->Top(), circle->Width(),
                                    circle->Height(), kGeoScale, kPageTwipsPerPixel);
        steer_post_circle(name, e.cx, e.cy, e.rx, e.ry);
    }
}

// One window of the page: every control's state sent as it is made and whenever code changes
// it, and what the desk asks of the window.
template <class F> class PageWindowScreen : public forms::WindowScreen {
public:
    PageWindowScreen(F& form, forms::Window id, const NumberSymbols& symbols)
        : form_(form)
        , id_(forms::windowName(id))
    {
        for (forms::Control* c : form_.controls()) {
            c->shown = [c, &symbols] { post(*c, symbols); };
            post(*c, symbols);
        }
    }
    ~PageWindowScreen() override
    {
        for (forms::Control* c : form_.controls())
            c->shown = nullptr;
    }
    PageWindowScreen(const PageWindowScreen&) = delete;
    PageWindowScreen& operator=(const PageWindowScreen&) = delete;

    bool focus(forms::Control& control, forms::FocusBy how) override
    {
        return steer_post_focus(control.name(), static_cast<int>(how)) != 0;
    }
    void selectAll(forms::TextBox& box) override { steer_post_select_all(box.name()); }
    void show() override { ask(WindowRequest::Show); }
    void hide() override { ask(WindowRequest::Hide); }
    void drop() { ask(WindowRequest::Drop); }
    void beep() override { ask(WindowRequest::Beep); }
    void refused(const forms::TextBox* box, const std::u16string& words) override
    {
        steer_post_refused(id_, box ? box->name() : "", words.c_str());
    }

private:
    void ask(WindowRequest kind) { steer_post_window(static_cast<int>(kind), id_); }

    F& form_;
    const char* id_;
};

// The page as a whole: its listener, the locale's symbols, and both windows' screens.
class PageScreen : public forms::DeskScreen {
public:
    PageScreen(forms::Desk& desk, NumberSymbols symbols, emscripten::val listener)
        : symbols_(std::move(symbols))
        , listener_(std::move(listener))
    {
        steer_listen(listener_.as_handle());
        main_.emplace(desk.geo(), forms::Window::fmGeo, symbols_);
    }

    forms::WindowScreen& mainWindow() override { return *main_; }
    forms::WindowScreen& makeTire(forms::fmTire& form) override
    {
        return tire_.emplace(form, forms::Window::fmTire, symbols_);
    }
    void dropTire() override
    {
        if (tire_)
            tire_->drop();
        tire_.reset();
    }
    void described(const std::u16string& text) override { steer_post_description(text.c_str()); }
    void announced(const std::u16string& text) override { steer_post_announced(text.c_str()); }
    // The page tells the desk at the end of every DOM event it passes in.
    void callAfterEvent() override { }
    NumberSymbols numberSymbols() const override { return symbols_; }

private:
    NumberSymbols symbols_;
    emscripten::val listener_;
    std::optional<PageWindowScreen<forms::fmGeo>> main_;
    std::optional<PageWindowScreen<forms::fmTire>> tire_;
};

} // namespace steer::web
