#pragma once

#include <string>

#include "flight/events.h"
#include "flight/layout.h"

namespace flight {

enum class Dial { Yellow, Red };

// Which report the round came to, for whatever shows or keeps it in words of its own; the
// report's French text stays the one the flight writes.
enum class Ending {
    None,           // no report: the descent or the climb goes on
    Success,        // a touchdown at 5 m/s or less
    HeavyDamage,    // more than 5 m/s, at most 10
    Crash,          // more than 10 m/s
    Rescue,         // the ascent stage reached the rendezvous zone
    BackAlready,    // a climb that fell back softly
    TakeoffDamage,  // a climb that fell back hard
    TakeoffCrash,   // a climb that fell back too hard
};

// What the flight reads and writes of the window's controls. The window shows what each
// handler reports it wrote; nothing here is ever read back from the widgets.
struct Board {
    int joxTop = layout::jox.top;
    bool joxVisible = true;
    Picture joxPicture = Picture::Jox;

    int moduleTop = layout::module.top;
    bool moduleVisible = true;
    bool moduleDrawn = false;  // holds "joxa" once a take-off has drawn it
    bool baseVisible = true;
    bool baseDrawn = false;  // holds "joxb" likewise

    int flam1Top = layout::flam1.top;
    bool flam1Visible = true;
    int luxTop = layout::lux.top;
    bool luxVisible = true;
    bool nuageVisible = true;

    int limiteHeight = layout::limite.height;

    int fuel = layout::kFuelMax;  // the gauge's value
    Dial dial = Dial::Yellow;
    int slider = layout::kSliderStart;
    bool engine = false;  // the Motor button is down

    std::string label1 = "V";
    std::string rapport;
    Ending ending = Ending::None;  // what rapport says
    bool comdecollVisible = false;

    bool timer1 = true;
    bool timer3 = false;
    bool timer4 = false;

    bool operator==(const Board& other) const;
    bool operator!=(const Board& other) const { return !(*this == other); }
};

}  // namespace flight
