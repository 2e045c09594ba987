#pragma once

#include <cstdint>
#include <vector>

#include "flight/board.h"
#include "script/script.h"

namespace logbook {

// The flight as it stood after one round of a replayed script.
struct TraceSample {
    std::uint64_t tick = 0;  // rounds since the round began; 0 is the round's start
    float ypos = 0.0f;       // the craft's offset below the scene's top edge
    float vitesse = 0.0f;    // positive downward
    int fuel = 0;
    int craftTop = 0;      // the top of the craft that flies: the lander, then the ascent stage
    bool burning = false;  // the flame showed on this round
};

// One round of a script, tick by tick, as the flight's own rules play it. The round is what
// comes after the script's last `new`, or the whole script when it has none: whatever comes
// before only brings the game to where the round began.
struct FlightTrace {
    std::vector<TraceSample> samples;              // the round's start, then one per round played
    std::vector<std::uint64_t> engineOn;           // ticks on which the flame appeared
    std::vector<std::uint64_t> engineOff;          // ticks on which it went out
    flight::Ending ending = flight::Ending::None;  // the last report of the round
    std::uint64_t endingTick = 0;                  // the round on which it came
};

// The height of the craft above the line at which the descent touches down, in the scene's
// pixels, from its offset: what the chart draws as the altitude.
float altitudeAboveGround(float ypos);

// Plays `script` against a fresh game. Rounds in which no timer runs any more add nothing.
FlightTrace traceRound(const std::vector<replay::Command>& script);

}  // namespace logbook
