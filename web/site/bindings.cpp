// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's two windows behind a narrow boundary for the web page: the user's actions
// come in as the forms run time's events, by control name, and the page's facts (the focus
// entered a control or left for nothing, a window activated, Tab pressed, a background
// clicked, close asked, the DOM event done) go to the desk, which keeps the run time's rules
// for the desktop and the page. What the windows show and what the desk asks goes out
// through one listener (pagescreen.h). steerwise.d.ts declares this boundary for the page.

#include "desk.h"
#include "handlertrace.h"
#include "pagescreen.h"
#include "placement.h"
#include "text/utf.h"

#include <emscripten/bind.h>

#include <memory>
#include <optional>
#include <string>

using emscripten::val;

namespace steer::web {

namespace {

using namespace steer::forms;

// The one desk and its page, made by start.
std::unique_ptr<Desk> theDesk;
std::unique_ptr<PageScreen> thePage;

template <class C> C* find(const std::string& name)
{
    return theDesk ? controlAs<C>(theDesk->control(name)) : nullptr;
}

std::optional<Window> windowNamed(const std::string& name)
{
    for (Window w : {Window::fmGeo, Window::fmTire}) {
        if (name == windowName(w))
            return w;
    }
    return std::nullopt;
}

// The locale's zero is one code point, which JavaScript holds as a string.
std::u16string zeroOf(const NumberSymbols& s)
{
    std::u16string zero;
    appendUtf16(zero, s.zero);
    return zero;
}

// Its first code point; a string that is empty or no well-formed UTF-16 leaves the zero as it
// was.
void setZero(NumberSymbols& s, std::u16string zero)
{
    if (const std::optional<std::u32string> points = codePoints(zero); points && !points->empty())
        s.zero = points->front();
}

// ---- The boundary ---------------------------------------------------------------------

void start(const NumberSymbols& symbols, val listener)
{
    thePage.reset();
    theDesk = std::make_unique<Desk>(Desk::PastTheEnds::Leave);
    // Every control as built goes out first, then the load event, before the window shows.
    thePage = std::make_unique<PageScreen>(*theDesk, symbols, std::move(listener));
    theDesk->start(*thePage);
}

void edited(const std::string& name, const std::u16string& text)
{
    if (TextBox* box = find<TextBox>(name))
        box->edited(text);
}

int keyPress(const std::string& name, int code)
{
    short k = static_cast<short>(code);
    if (TextBox* box = find<TextBox>(name))
        box->keyPress(k);
    return k;
}

void arrow(const std::string& name, int direction)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->arrow(direction);
}

void track(const std::string& name, int direction)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->track(direction);
}

void setValue(const std::string& name, int value)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->enter(value);
}

void pressThumb(const std::string& name)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->pressThumb();
}

void dragThumb(const std::string& name, int value)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->dragThumb(value);
}

void releaseThumb(const std::string& name)
{
    if (ScrollBar* bar = find<ScrollBar>(name))
        bar->releaseThumb();
}

void click(const std::string& name)
{
    if (OptionButton* option = find<OptionButton>(name))
        option->click();
    else if (CommandButton* button = find<CommandButton>(name))
        button->click();
}

void optionArrow(const std::string& name, int direction)
{
    if (OptionButton* option = find<OptionButton>(name))
        theDesk->optionArrow(*option, direction);
}

void focusEntered(const std::string& window, const std::string& name)
{
    const std::optional<Window> w = windowNamed(window);
    Form* form = w && theDesk ? theDesk->form(*w) : nullptr;
    if (Control* c = form ? form->control(name.c_str()) : nullptr)
        theDesk->focusEntered(*w, *c);
}

void focusLeft(const std::string& window)
{
    if (const std::optional<Window> w = windowNamed(window); w && theDesk)
        theDesk->focusLeft(*w);
}

void activated(const std::string& window)
{
    if (const std::optional<Window> w = windowNamed(window); w && theDesk)
        theDesk->activated(*w);
}

bool tabPressed(const std::string& window, bool backwards)
{
    const std::optional<Window> w = windowNamed(window);
    return w && theDesk && theDesk->tabPressed(*w, backwards);
}

void stepFocus(const std::string& window, bool backwards)
{
    if (const std::optional<Window> w = windowNamed(window); w && theDesk)
        theDesk->stepFocus(*w, backwards);
}

void formClick(const std::string& window)
{
    if (const std::optional<Window> w = windowNamed(window); w && theDesk)
        theDesk->backgroundClicked(*w);
}

void closeWindow(const std::string& window)
{
    if (const std::optional<Window> w = windowNamed(window); w && theDesk)
        theDesk->closeAsked(*w);
}

bool escapePressed(const std::string& window)
{
    const std::optional<Window> w = windowNamed(window);
    return w && theDesk && theDesk->escapePressed(*w);
}

// Where the tyre-size window goes: the page's class for the place, empty for none.
std::string placeDialog(const Rect& owner, const Rect& area, int width, int height,
                        const Rect& controls)
{
    return placeName(forms::placeDialog(owner, area, width, height, controls).place);
}

void eventReturned()
{
    if (theDesk)
        theDesk->eventReturned();
}

// The handlers as they run, for tests that follow the nesting: each begins and ends as a
// message of its own, to the listener given; null stops them.
void traceHandler(const char* what, int depth, const char* handler)
{
    steer_post_trace(what, depth, handler);
}

void traceHandlers(val listener)
{
    const bool on = !(listener.isUndefined() || listener.isNull());
    if (on)
        steer_trace_to(listener.as_handle());
    setTraceSink(on ? &traceHandler : nullptr);
}

} // namespace

EMSCRIPTEN_BINDINGS(steerwise)
{
    using namespace emscripten;
    value_object<NumberSymbols>("NumberSymbols")
        .field("decimal", &NumberSymbols::decimal)
        .field("minus", &NumberSymbols::minus)
        .field("plus", &NumberSymbols::plus)
        .field("exponent", &NumberSymbols::exponent)
        .field("zero", &zeroOf, &setZero);
    value_object<Rect>("Rect")
        .field("left", &Rect::left)
        .field("top", &Rect::top)
        .field("width", &Rect::width)
        .field("height", &Rect::height);
    function("start", &start);
    function("edited", &edited);
    function("keyPress", &keyPress);
    function("arrow", &arrow);
    function("track", &track);
    function("setValue", &setValue);
    function("pressThumb", &pressThumb);
    function("dragThumb", &dragThumb);
    function("releaseThumb", &releaseThumb);
    function("click", &click);
    function("optionArrow", &optionArrow);
    function("focusEntered", &focusEntered);
    function("focusLeft", &focusLeft);
    function("activated", &activated);
    function("tabPressed", &tabPressed);
    function("stepFocus", &stepFocus);
    function("formClick", &formClick);
    function("closeWindow", &closeWindow);
    function("escapePressed", &escapePressed);
    function("placeDialog", &placeDialog);
    function("eventReturned", &eventReturned);
    function("traceHandlers", &traceHandlers);
}

} // namespace steer::web
