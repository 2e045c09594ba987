#pragma once

#include <cstdint>
#include <optional>

namespace flight {

enum class Picture { Jox, Crash };

// One dot of the altitude trail: the ellipse between rows top and bottom of the column.
struct Dot {
    int top = 0;
    int bottom = 0;
    bool operator==(const Dot& other) const { return top == other.top && bottom == other.bottom; }
};

// The controls whose board fields a handler may write, one bit each.
enum Control : std::uint32_t {
    kJox = 1u << 0,  // top, visibility
    kModule = 1u << 1,
    kBase = 1u << 2,
    kFlam1 = 1u << 3,
    kLux = 1u << 4,
    kNuage = 1u << 5,
    kLimite = 1u << 6,  // height
    kGauge = 1u << 7,   // value, dial colour
    kPower = 1u << 8,
    kMot = 1u << 9,
    kLabel1 = 1u << 10,
    kRapport = 1u << 11,
    kComdecoll = 1u << 12,
    kTimers = 1u << 13,
};

// What one handler did, as the window must show it: the board fields it wrote, and the
// drawing it did, which leaves no trace in the board.
struct Events {
    std::uint32_t written = 0;  // Control bits
    std::optional<Dot> dot;     // drawn on top of the altitude trail
    bool columnWiped = false;   // the column was repainted after the dot: the whole trail is gone
    std::optional<Picture> joxDrawn;  // the picture drawn into jox
    bool stagesDrawn = false;         // "joxa" drawn into module and "joxb" into base

    bool wrote(std::uint32_t controls) const { return (written & controls) != 0; }
};

}  // namespace flight
