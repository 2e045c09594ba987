#pragma once

#include <QImage>
#include <QObject>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "flight/flight.h"
#include "tests/flight/pilot.h"
#include "tests/play/journal.h"

class TForm1;

namespace play {

// The seven reports, in the order of the tallies.
enum Ending {
    kCrash,
    kHeavyDamage,
    kSuccess,
    kRescue,
    kTakeoffCrash,
    kTakeoffDamage,
    kBackAlready,
    kEndings
};
const char* endingName(int ending);

// Looks at the whole game after every gesture and tick. A twin of the flight, driven by the
// same presses, moves and ticks as they leave the widgets, must end up with the window's own
// board and variables, so every event reaches the right handler once; the widgets must show
// what the window's flight says; and the few things that no rule test sees must hold: the
// game ticks only when the player lets time pass, the trail is drawn and wiped on the
// column, no error box comes up, and no landing is judged softer than a slower one.
class Checker {
public:
    Checker(TForm1& form, Journal& journal);

    void verify();

    int endings(int ending) const { return endings_[ending]; }
    int touchdowns() const {
        return endings_[kCrash] + endings_[kHeavyDamage] + endings_[kSuccess];
    }
    int climbsEnded() const;
    std::uint64_t ticksSeen() const { return ticksSeen_; }

private:
    void onTick(const flight::Events& step, bool descent, bool wasRunning);
    void judged(int ending, float speed);
    void verifyTwin();
    void verifyWidgets();
    void verifyTrail();
    void verifyInvariants();
    void verifyPause();
    std::string state(const flight::Flight& f) const;

    TForm1& form_;
    Journal& journal_;
    jox_test::Pilot twin_;
    QImage intact_;  // the craft as jox holds it before any crash
    std::array<int, kEndings> endings_{};
    // The slowest and the fastest speed each report was given at.
    std::array<std::optional<std::pair<float, float>>, kEndings> speeds_;
    std::optional<flight::Dot> newestDot_;
    bool wiped_ = false;
    std::uint64_t ticksSeen_ = 0;
    QObject context_;  // ends the connections with the checker
};

}  // namespace play
