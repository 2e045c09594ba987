#pragma once

#include <cstdint>
#include <string>

#include "flight/layout.h"

namespace flight {

enum class Picture { Jox, Crash };
enum class Dial { Yellow, Red };

struct Dot {
    int top = 0;
    int bottom = 0;
    bool operator==(const Dot& other) const { return top == other.top && bottom == other.bottom; }
};

// What the flight reads and writes of the window's controls. The window mirrors this onto its
// widgets after every handler; nothing here is ever read back from the widgets.
struct Board {
    int joxTop = layout::kJoxTop;
    bool joxVisible = true;
    Picture joxPicture = Picture::Jox;

    int moduleTop = layout::kModuleTop;
    bool moduleVisible = true;
    bool moduleDrawn = false;  // holds "joxa" once a take-off has drawn it
    bool baseVisible = true;
    bool baseDrawn = false;  // holds "joxb" likewise

    int flam1Top = layout::kFlam1Top;
    bool flam1Visible = true;
    int luxTop = layout::kLuxTop;
    bool luxVisible = true;
    bool nuageVisible = true;

    int limiteHeight = layout::kLimiteHeight;

    int fuel = layout::kFuelMax;  // the gauge's value
    Dial dial = Dial::Yellow;
    int slider = layout::kSliderStart;
    bool engine = false;  // the Motor button is down

    std::string label1 = "V";
    std::string rapport;
    bool comdecollVisible = false;

    bool timer1 = true;
    bool timer3 = false;
    bool timer4 = false;

    // The altitude trail: the dots drawn since the column was last wiped. The pixels live in
    // the window's trail layer; the flight keeps their count and the newest one.
    std::uint64_t dotsSinceWipe = 0;
    std::uint64_t dotsDrawn = 0;  // ever, so that a mirror can tell a new dot from an old one
    std::uint64_t wipes = 0;
    Dot lastDot;
};

}  // namespace flight
