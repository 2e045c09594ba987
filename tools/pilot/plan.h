#pragma once

// A flight as the player flies it: what the controls are set to before each timer tick.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "flight/flight.h"

namespace pilot {

// Before a descent tick: the engine off, or on with the slider at 0 (full thrust) to 10.
// Before a climb tick: the slider position (the engine burns whatever the button says).
using Setting = std::int8_t;
constexpr Setting kEngineOff = -1;
constexpr Setting kNoThrust = 10;  // the slider's bottom: no thrust, no fuel

// Settings for consecutive ticks; past the end the engine is off (descent) or the slider at
// its bottom (climb).
using Plan = std::vector<Setting>;

// How a flown plan ended.
struct Outcome {
    std::string report;  // the report panel's text
    int fuel = 0;        // left in the tank
    float speed = 0.0f;  // vitesse as the report judged it
    int ticks = 0;       // ticks the plan flew, its last one included
};

void applyDescentSetting(flight::Flight& game, Setting setting);

// True when the next descent tick reports the touchdown: the craft stands on the ground line.
bool reportsNextTick(const flight::Flight& game);

// Flies `plan` from `game` (a descent in progress) to the touchdown report. The setting before
// the report tick is ignored and the engine switched off there: that tick only burns fuel.
Outcome flyDescent(flight::Flight& game, const Plan& plan);

// Flies `plan` from `game` (a climb just started or in progress) to the end of the take-off.
Outcome flyClimb(flight::Flight& game, const Plan& plan);

// A flight in progress: the game, the ticks its timer has run since dt was last zero, and the
// last tick the engine may burn on (the whole flight unless a test narrows it).
struct Start {
    flight::Flight game;
    int tick = 0;
    int lastBurn = INT_MAX;
};

// Whether the engine may burn on the tick after `ticksFlown` ticks from the start.
inline bool mayBurn(const Start& from, int ticksFlown) {
    return ticksFlown < from.lastBurn - from.tick;
}

// What a search did: the flights it flew to their end, and the partial flights it gave up
// because the bound proved that no continuation could match the best one found so far.
struct Effort {
    long long flown = 0;
    long long cut = 0;
    Effort& operator+=(const Effort& o) {
        flown += o.flown;
        cut += o.cut;
        return *this;
    }
};

// A flight found by the pilot, with how it ends.
struct Found {
    Plan plan;
    Outcome outcome;
};

// The order of preference: more fuel left, then a gentler judgement, then fewer ticks.
bool betterLanding(const Outcome& a, const Outcome& b);
bool betterClimb(const Outcome& a, const Outcome& b);

}  // namespace pilot
