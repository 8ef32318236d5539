// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's start, run at build time under node: the desk and the real page screen, the main
// window's load event, and every message the page would receive printed as it goes out, one
// JSON object a line. Every run starts from the same values, so the build plays these into the
// page's own code to write the first paint. The numbers are written with the default symbols;
// the page writes them in the browser's language until the calculator takes over.

#include "desk.h"
#include "pagescreen.h"

#include <emscripten/emscripten.h>

// The listener: each message printed; a focus asked for is not taken (no element has it).
EM_JS(emscripten::EM_VAL, steer_printer, (), {
    return Emval.toHandle(function(message) {
        out(JSON.stringify(message));
        return false;
    });
});

int main()
{
    using namespace steer;
    forms::Desk desk(forms::Desk::PastTheEnds::Leave);
    web::PageScreen page(desk, NumberSymbols{}, emscripten::val::take_ownership(steer_printer()));
    desk.start(page);
    return 0;
}
