// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Where the windows' controls stand. Layouts are drawn up in twips, 1440 to the inch; on
// screen 15 twips make a pixel. The main window's diagram works in user units of its own.
#pragma once

#include <array>

namespace steer::forms {

inline constexpr double kTwipsPerPixel = 15.0;

// A window's user scale: its client area divided into units of its own, x to the right and
// y downwards from the top-left corner.
struct UserScale {
    double twipsPerUnitX;
    double twipsPerUnitY;

    constexpr double xFromTwips(double t) const { return t / twipsPerUnitX; }
    constexpr double yFromTwips(double t) const { return t / twipsPerUnitY; }
};

// 10000 units across and 8000 down a client area of 9885 by 7485 twips.
inline constexpr UserScale kGeoScale{9885.0 / 10000, 7485.0 / 8000};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct Placement {
    const char* name;
    TwipsRect rect;
};

inline constexpr TwipsRect kGeoClient{0, 0, 9885, 7485};
inline constexpr TwipsRect kTireClient{0, 0, 4680, 3090};

inline constexpr std::array<Placement, 23> kGeoPlacements{{
    {"txinDiameter", {7560, 3120, 735, 285}}, {"txmmDiameter", {8600, 3120, 735, 285}},
    {"txRake", {7560, 4080, 735, 285}},       {"txinTrail", {7560, 5040, 735, 285}},
    {"txmmTrail", {8595, 5040, 735, 285}},    {"txinOffset", {7560, 6000, 735, 285}},
    {"txmmOffset", {8598, 6000, 735, 285}},   {"scDiameter", {5640, 3480, 3975, 255}},
    {"scRake", {5640, 4440, 3975, 255}},      {"scTrail", {5640, 5400, 3975, 255}},
    {"scOffset", {5640, 6360, 3975, 255}},    {"opWheel", {5640, 3143, 1334, 255}},
    {"opRake", {5640, 4080, 975, 255}},       {"opTrail", {5640, 5063, 855, 255}},
    {"opOffset", {5640, 6023, 1095, 255}},    {"comTire", {6360, 1800, 3015, 495}},
    {"in1", {8280, 3136, 255, 255}},          {"mm1", {9240, 3129, 375, 255}},
    {"deg", {8280, 4080, 855, 255}},          {"in2", {8280, 5056, 255, 255}},
    {"mm2", {9240, 5049, 375, 255}},          {"in3", {8280, 6016, 255, 255}},
    {"mm3", {9240, 6009, 375, 255}},
}};

inline constexpr std::array<Placement, 6> kTirePlacements{{
    {"Text1", {240, 720, 975, 555}},
    {"Label1", {1200, 720, 735, 495}},
    {"Text2", {1920, 720, 855, 555}},
    {"Label2", {2760, 600, 615, 615}},
    {"Text3", {3360, 720, 855, 555}},
    {"comEstimate", {1560, 1920, 1455, 495}},
}};

// Where the named control stands; a zero rectangle for a name not in the table.
template <std::size_t N>
constexpr TwipsRect placementOf(const std::array<Placement, N>& table, const char* name)
{
    for (const Placement& p : table) {
        const char* a = p.name;
        const char* b = name;
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b)
            return p.rect;
    }
    return {0, 0, 0, 0};
}

} // namespace steer::forms
