#include "tools/pilot/flightfile.h"

#include "flight/layout.h"

namespace pilot {

namespace {

constexpr int kLaunchSlider = 8;  // where the take-off puts the slider

}  // namespace

FlightFile::FlightFile(std::ostream& out) : out_(out), slider_(flight::layout::kSliderStart) {}

FlightFile::~FlightFile() {
    flush();
}

void FlightFile::comment(const std::string& text) {
    flush();
    out_ << "# " << text << '\n';
}

void FlightFile::descent(const Plan& plan) {
    for (Setting s : plan) {
        if (s == kEngineOff) {
            engine(false);
        } else {
            slider(s);
            engine(true);
        }
        tick();
    }
}

void FlightFile::climb(const Plan& plan) {
    flush();
    out_ << "takeoff\n";
    engine_ = true;
    slider_ = kLaunchSlider;
    for (Setting s : plan) {
        slider(s);
        tick();
    }
}

void FlightFile::engine(bool on) {
    if (on != engine_) {
        flush();
        out_ << (on ? "engine on\n" : "engine off\n");
        engine_ = on;
    }
}

void FlightFile::slider(int position) {
    if (position != slider_) {
        flush();
        out_ << "slider " << position << '\n';
        slider_ = position;
    }
}

void FlightFile::tick() {
    ++ticks_;
}

void FlightFile::flush() {
    if (ticks_ > 0) {
        out_ << "run " << ticks_ << '\n';
        ticks_ = 0;
    }
}

}  // namespace pilot
