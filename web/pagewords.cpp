// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the words of both windows (each control's accessible name, description, tooltip
// and the box a unit label names) and the tyre-size window's description as JSON, for the
// build to write into the page: the page says what the desktop says, from the same code,
// without working it out each time it loads.

#include "geoform.h"
#include "words.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void put(const std::string& s)
{
    std::putchar('"');
    for (const char c : s) {
        if (c == '"' || c == '\\')
            std::printf("\\%c", c);
        else if (static_cast<unsigned char>(c) < 0x20)
            std::printf("\\u%04x", c);
        else
            std::putchar(c);
    }
    std::putchar('"');
}

} // namespace

int main()
{
    using namespace steer::forms;
    const fmGeo window;
    std::vector<ControlWords> all = mainWindowWords(window);
    for (ControlWords& w : tireWindowWords())
        all.push_back(std::move(w));

    std::printf("{\"tireDescription\": ");
    put(tireWindowDescription());
    std::printf(",\n \"controls\": [\n");
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ControlWords& w = all[i];
        std::printf("  {\"control\": ");
        put(w.control);
        std::printf(", \"name\": ");
        put(w.name);
        std::printf(", \"description\": ");
        put(w.description);
        std::printf(", \"tooltip\": ");
        put(w.tooltip);
        std::printf(", \"labelFor\": ");
        put(w.labelFor);
        std::printf("}%s\n", i + 1 < all.size() ? "," : "");
    }
    std::printf(" ]}\n");
    return 0;
}
