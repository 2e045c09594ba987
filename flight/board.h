#pragma once

#include <string>

#include "flight/events.h"
#include "flight/layout.h"

namespace flight {

enum class Dial { Yellow, Red };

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
    bool comdecollVisible = false;

    bool timer1 = true;
    bool timer3 = false;
    bool timer4 = false;

    bool operator==(const Board& other) const;
    bool operator!=(const Board& other) const { return !(*this == other); }
};

}  // namespace flight
