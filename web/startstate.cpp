// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the main window's state once its load event has run, every control by name, as
// JSON: every run starts from the same values, so the build writes them into the page and
// the window shows them from its first paint, before the WebAssembly has arrived. The
// numbers are written with the default symbols; the page rewrites them in the browser's
// language until the calculator takes over.

#include "controltable.h"
#include "geoform.h"
#include "jsonout.h"
#include "words.h"

#include <cstdio>
#include <string>

namespace {

using namespace steer::forms;

// The load event asks nothing of a face; whatever it would ask is not the start state.
class QuietFace : public GeoFace {
public:
    void sendTab() override { }
    void beep() override { }
    void setFocus(Control&) override { }
    void selectAll(TextBox&) override { }
    void hide() override { }
    steer::NumberSymbols numberSymbols() const override { return {}; }
    void showTire() override { }
};

void put(const std::string& s)
{
    steer::web::putJson(s);
}

void put(const std::u16string& s)
{
    steer::web::putJson(s);
}

// A coordinate as the page receives it: the float widened to a double, every digit kept.
void put(double v)
{
    std::printf("%.17g", v);
}

void putBool(bool b)
{
    std::printf(b ? "true" : "false");
}

void putControl(const Control& c, const steer::NumberSymbols& symbols)
{
    std::printf("  ");
    put(std::string(c.name()));
    std::printf(": {");
    if (const auto* box = dynamic_cast<const TextBox*>(&c)) {
        std::printf("\"kind\": \"textbox\", \"text\": ");
        put(box->Text());
        std::printf(", \"locked\": ");
        putBool(box->Locked());
    } else if (const auto* bar = dynamic_cast<const ScrollBar*>(&c)) {
        std::printf("\"kind\": \"scrollbar\", \"value\": %d, \"min\": %d, \"max\": %d, "
                    "\"smallChange\": %d, \"largeChange\": %d, \"enabled\": ",
                    bar->Value(), bar->Min(), bar->Max(), bar->SmallChange(), bar->LargeChange());
        putBool(bar->Enabled());
        std::printf(", \"valueText\": ");
        put(barValueText(c.name(), bar->Value(), symbols));
    } else if (const auto* option = dynamic_cast<const OptionButton*>(&c)) {
        std::printf("\"kind\": \"option\", \"selected\": ");
        putBool(option->Value());
        std::printf(", \"enabled\": ");
        putBool(option->Enabled());
    } else if (const auto* button = dynamic_cast<const CommandButton*>(&c)) {
        std::printf("\"kind\": \"button\", \"enabled\": ");
        putBool(button->Enabled());
    } else if (const auto* line = dynamic_cast<const Line*>(&c)) {
        std::printf("\"kind\": \"line\", \"x1\": ");
        put(line->X1());
        std::printf(", \"y1\": ");
        put(line->Y1());
        std::printf(", \"x2\": ");
        put(line->X2());
        std::printf(", \"y2\": ");
        put(line->Y2());
    } else if (const auto* circle = dynamic_cast<const CircleShape*>(&c)) {
        const Ellipse e = fitCircle(c.name(), circle->Left(), circle->Top(), circle->Width(),
                                    circle->Height(), kGeoScale, kPageTwipsPerPixel);
        std::printf("\"kind\": \"circle\", \"cx\": ");
        put(e.cx);
        std::printf(", \"cy\": ");
        put(e.cy);
        std::printf(", \"rx\": ");
        put(e.rx);
        std::printf(", \"ry\": ");
        put(e.ry);
    } else {
        std::printf("\"kind\": \"label\"");
    }
    std::printf("}");
}

} // namespace

int main()
{
    QuietFace face;
    fmGeo window;
    window.attach(face);
    window.Form_Load();

    std::printf("{\"description\": ");
    put(diagramDescription(window.quantities(), window.SolveFor(), face.numberSymbols()));
    std::printf(",\n \"controls\": {\n");
    const auto& controls = window.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        putControl(*controls[i], face.numberSymbols());
        std::printf("%s\n", i + 1 < controls.size() ? "," : "");
    }
    std::printf(" }}\n");
    return 0;
}
