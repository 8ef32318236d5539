// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's two windows behind a narrow boundary for the web page: the user's actions
// come in as the forms run time's events, by control name; whatever code changes on a
// control, and whatever the handlers ask of the page (a Tab, a beep, the focus, the tyre-size
// window shown or hidden), goes out as one message each through one listener. The page knows
// nothing else of the calculator. steerwise.d.ts declares this boundary for the page.
//
// A refresh sends dozens of messages, nested ones more: each is made in JavaScript from plain
// arguments, in one call out of the WebAssembly, rather than property by property.

#include "geoform.h"
#include "handlertrace.h"
#include "tireform.h"
#include "words.h"

#include <emscripten/bind.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

using emscripten::val;

// JavaScript, as the messages are made: not C++ for the formatter.
// clang-format off

// The page's listener, kept on the module for the messages below.
EM_JS(void, steer_listen, (emscripten::EM_VAL listener), {
    Module.steerListener = Emval.toValue(listener);
});

EM_JS(void, steer_post_textbox, (const char* control, const char16_t* text, int locked), {
    Module.steerListener({kind: 'textbox', control: UTF8ToString(control), text: UTF16ToString(text), locked: locked !== 0});
});

EM_JS(void, steer_post_scrollbar, (const char* control, int value, int min, int max, int smallChange, int largeChange, int enabled), {
    Module.steerListener({kind: 'scrollbar', control: UTF8ToString(control), value: value, min: min, max: max,
                          smallChange: smallChange, largeChange: largeChange, enabled: enabled !== 0});
});

EM_JS(void, steer_post_option, (const char* control, int selected, int enabled), {
    Module.steerListener({kind: 'option', control: UTF8ToString(control), selected: selected !== 0, enabled: enabled !== 0});
});

EM_JS(void, steer_post_button, (const char* control, int enabled), {
    Module.steerListener({kind: 'button', control: UTF8ToString(control), enabled: enabled !== 0});
});

EM_JS(void, steer_post_line, (const char* control, double x1, double y1, double x2, double y2), {
    Module.steerListener({kind: 'line', control: UTF8ToString(control), x1: x1, y1: y1, x2: x2, y2: y2});
});

EM_JS(void, steer_post_circle, (const char* control, double left, double top, double width, double height), {
    Module.steerListener({kind: 'circle', control: UTF8ToString(control), left: left, top: top, width: width, height: height});
});

// A request with no detail, or with one: the window or the control it is for.
EM_JS(void, steer_post_request, (const char* kind, const char* key, const char* value), {
    const message = {kind: UTF8ToString(kind)};
    if (key) message[UTF8ToString(key)] = UTF8ToString(value);
    Module.steerListener(message);
});

EM_JS(void, steer_post_description, (const char16_t* text), {
    Module.steerListener({kind: 'description', window: 'fmGeo', text: UTF16ToString(text)});
});

EM_JS(void, steer_post_trace, (const char* what, int depth, const char* handler), {
    Module.steerTracer({kind: 'trace', what: UTF8ToString(what), depth: depth, handler: UTF8ToString(handler)});
});

EM_JS(void, steer_trace_to, (emscripten::EM_VAL listener), {
    Module.steerTracer = Emval.toValue(listener);
});

// clang-format on

namespace steer::web {

namespace {

using namespace steer::forms;

class Page;

// What the main window asks of the page.
class GeoPageFace : public GeoFace {
public:
    explicit GeoPageFace(Page& page)
        : page_(page)
    {
    }
    void sendTab() override;
    void beep() override;
    void setFocus(Control& control) override;
    void selectAll(TextBox& box) override;
    void hide() override { }
    NumberSymbols numberSymbols() const override;
    void showTire() override;

private:
    Page& page_;
};

// What the tyre-size window asks of the page.
class TirePageFace : public Face {
public:
    explicit TirePageFace(Page& page)
        : page_(page)
    {
    }
    void sendTab() override;
    void beep() override;
    void setFocus(Control& control) override;
    void selectAll(TextBox& box) override;
    void hide() override;
    NumberSymbols numberSymbols() const override;

private:
    Page& page_;
};

class Page {
public:
    Page(NumberSymbols symbols, val listener)
        : symbols_(std::move(symbols))
        , listener_(std::move(listener))
    {
        steer_listen(listener_.as_handle());
        geo_.attach(geoFace_);
        watch(geo_);
        geo_.displayChanged = [this] { describe(); };
    }

    void start()
    {
        // Everything as built, then the load event, before the window first shows.
        for (Control* c : geo_.controls())
            send(*c);
        geo_.Form_Load();
        describe();
    }

    fmGeo& geo() { return geo_; }
    fmTire* tire() { return tire_.get(); }
    const NumberSymbols& symbols() const { return symbols_; }

    Control* control(const std::string& name) const
    {
        if (Control* c = geo_.control(name.c_str()))
            return c;
        return tire_ ? tire_->control(name.c_str()) : nullptr;
    }

    Form* window(const std::string& name)
    {
        if (name == "fmGeo")
            return &geo_;
        if (name == "fmTire")
            return tire_.get();
        return nullptr;
    }

    void showTire()
    {
        if (!tire_) {
            tire_ = std::make_unique<fmTire>(geo_);
            tire_->attach(tireFace_);
            watch(*tire_);
            for (Control* c : tire_->controls())
                send(*c);
        }
        steer_post_request("showTire", nullptr, nullptr);
    }

    void closeTire() { tire_.reset(); }

    void request(const char* kind, const char* window)
    {
        steer_post_request(kind, "window", window);
    }
    void request(const char* kind, const Control& control)
    {
        steer_post_request(kind, "control", control.name());
    }

private:
    void watch(Form& form)
    {
        for (Control* c : form.controls())
            c->shown = [this, c] { send(*c); };
    }

    // A control's whole state, as the page shows it.
    void send(const Control& c)
    {
        const char* name = c.name();
        if (const auto* box = dynamic_cast<const TextBox*>(&c))
            steer_post_textbox(name, box->Text().c_str(), box->Locked());
        else if (const auto* bar = dynamic_cast<const ScrollBar*>(&c))
            steer_post_scrollbar(name, bar->Value(), bar->Min(), bar->Max(), bar->SmallChange(),
                                 bar->LargeChange(), bar->Enabled());
        else if (const auto* option = dynamic_cast<const OptionButton*>(&c))
            steer_post_option(name, option->Value(), option->Enabled());
        else if (const auto* button = dynamic_cast<const CommandButton*>(&c))
            steer_post_button(name, button->Enabled());
        else if (const auto* line = dynamic_cast<const Line*>(&c))
            steer_post_line(name, line->X1(), line->Y1(), line->X2(), line->Y2());
        else if (const auto* circle = dynamic_cast<const CircleShape*>(&c))
            steer_post_circle(name, circle->Left(), circle->Top(), circle->Width(),
                              circle->Height());
        // Labels show nothing that changes.
    }

    // The main window's description, told again only when it says something new.
    void describe()
    {
        std::u16string now = diagramDescription(geo_.quantities(), geo_.SolveFor(), symbols_);
        if (now == description_)
            return;
        description_ = std::move(now);
        steer_post_description(description_.c_str());
    }

    NumberSymbols symbols_;
    val listener_;
    GeoPageFace geoFace_{*this};
    TirePageFace tireFace_{*this};
    fmGeo geo_;
    std::unique_ptr<fmTire> tire_;
    std::u16string description_;
};

void GeoPageFace::sendTab()
{
    page_.request("tab", "fmGeo");
}
void GeoPageFace::beep()
{
    page_.request("beep", "fmGeo");
}
void GeoPageFace::setFocus(Control& control)
{
    page_.request("focus", control);
}
void GeoPageFace::selectAll(TextBox& box)
{
    page_.request("selectAll", box);
}
NumberSymbols GeoPageFace::numberSymbols() const
{
    return page_.symbols();
}
void GeoPageFace::showTire()
{
    page_.showTire();
}

void TirePageFace::sendTab()
{
    page_.request("tab", "fmTire");
}
void TirePageFace::beep()
{
    page_.request("beep", "fmTire");
}
void TirePageFace::setFocus(Control& control)
{
    page_.request("focus", control);
}
void TirePageFace::selectAll(TextBox& box)
{
    page_.request("selectAll", box);
}
void TirePageFace::hide()
{
    steer_post_request("hideTire", nullptr, nullptr);
}
NumberSymbols TirePageFace::numberSymbols() const
{
    return page_.symbols();
}

// The one page, made by start.
std::unique_ptr<Page> thePage;

template <class C> C* find(const std::string& name)
{
    return thePage ? dynamic_cast<C*>(thePage->control(name)) : nullptr;
}

char32_t firstCodePoint(const std::u16string& s)
{
    if (s.empty())
        return U'0';
    const char16_t hi = s[0];
    if (hi >= 0xD800 && hi < 0xDC00 && s.size() > 1 && s[1] >= 0xDC00 && s[1] < 0xE000)
        return 0x10000 + ((char32_t(hi) - 0xD800) << 10) + (char32_t(s[1]) - 0xDC00);
    return hi;
}

// ---- The boundary ---------------------------------------------------------------------

void start(val symbols, val listener)
{
    NumberSymbols s;
    s.decimal = symbols["decimal"].as<std::u16string>();
    s.minus = symbols["minus"].as<std::u16string>();
    s.plus = symbols["plus"].as<std::u16string>();
    s.exponent = symbols["exponent"].as<std::u16string>();
    s.zero = firstCodePoint(symbols["zero"].as<std::u16string>());
    thePage = std::make_unique<Page>(std::move(s), std::move(listener));
    thePage->start();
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

void lostFocus(const std::string& name)
{
    if (TextBox* box = find<TextBox>(name))
        box->lostFocus();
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
    // The user's own: a disabled bar takes none.
    if (ScrollBar* bar = find<ScrollBar>(name); bar && bar->Enabled() && !bar->thumbHeld())
        bar->setValue(value);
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

std::string optionArrow(const std::string& name, int direction)
{
    OptionButton* option = find<OptionButton>(name);
    OptionButton* next = option ? option->arrow(direction) : nullptr;
    return next ? next->name() : "";
}

void formClick(const std::string& window)
{
    if (thePage && window == "fmGeo")
        thePage->geo().Form_Click();
}

std::string tabTarget(const std::string& window, const std::string& from, bool backwards)
{
    Form* form = thePage ? thePage->window(window) : nullptr;
    if (!form)
        return "";
    const Control* at = from.empty() ? nullptr : form->control(from.c_str());
    const Control* next = form->tabTarget(at, backwards);
    return next ? next->name() : "";
}

void closeTire()
{
    if (thePage)
        thePage->closeTire();
}

// The handlers as they run, for tests that follow the nesting: each begins and ends as a
// message of its own, to the listener given.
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
    function("start", &start);
    function("edited", &edited);
    function("keyPress", &keyPress);
    function("lostFocus", &lostFocus);
    function("arrow", &arrow);
    function("track", &track);
    function("setValue", &setValue);
    function("pressThumb", &pressThumb);
    function("dragThumb", &dragThumb);
    function("releaseThumb", &releaseThumb);
    function("click", &click);
    function("optionArrow", &optionArrow);
    function("formClick", &formClick);
    function("tabTarget", &tabTarget);
    function("closeTire", &closeTire);
    function("traceHandlers", &traceHandlers);
}

} // namespace steer::web
