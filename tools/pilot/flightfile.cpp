/*
 * Turns plans into script text, one round for each tick's setting. engine() and slider() compare
 * each request with the remembered controls and pass on only changes, so engine_ and slider_ must
 * match what a player of the script would have at that point.
 */
#include "tools/pilot/flightfile.h"

#include "flight/layout.h"

namespace pilot {

namespace {

constexpr int kLaunchSlider = 8;  // where the take-off puts the slider

}  // namespace

FlightFile::FlightFile(std::ostream& out) : out_(out), slider_(flight::layout::kSliderStart) {}

FlightFile::~FlightFile() {
    // Writes to out_ once more, so the stream must outlive this object.
    flush();
}

void FlightFile::comment(const std::string& text) {
    // Rounds still pending belong before the comment.
    flush();
    out_ << replay::commentLine(text);
}

void FlightFile::descent(const Plan& plan) {
    for (Setting s : plan) {
        if (s == kEngineOff) {
            engine(false);
        } else {
            slider(s);
            engine(true);
        }
        writer_.round();
    }
}

void FlightFile::climb(const Plan& plan) {
    act({replay::Verb::Takeoff});
    // The take-off moves the controls itself, so they are only recorded: a plan that begins at 8
    // writes no slider command.
    engine_ = true;
    slider_ = kLaunchSlider;
    for (Setting s : plan) {
        slider(s);
        writer_.round();
    }
}

void FlightFile::engine(bool on) {
    if (on != engine_) {
        act({on ? replay::Verb::EngineOn : replay::Verb::EngineOff});
        engine_ = on;
    }
}

void FlightFile::slider(int position) {
    if (position != slider_) {
        act({replay::Verb::Slider, position});
        slider_ = position;
    }
}

void FlightFile::act(const replay::Command& command) {
    out_ << writer_.action(command);
}

void FlightFile::flush() {
    out_ << writer_.pendingRun();
}

}  // namespace pilot
