#pragma once

#include <functional>
#include <vector>

#include "flight/flight.h"

namespace soundtest {

// One line of a flight as a player plays it.
struct Move {
    enum Kind { EngineOn, EngineOff, Slider, Takeoff, Run } kind;
    int argument = 0;  // the slider position or the number of ticks
};

// Plays `moves` on `flight` through its own handlers, calling `after` after every handler with
// what it did; a tick is a descent step while Timer1 runs and a climb step while Timer4 does.
inline void play(flight::Flight& flight, const std::vector<Move>& moves,
                 const std::function<void(const flight::Events&)>& after) {
    for (const Move& move : moves) {
        switch (move.kind) {
            case Move::EngineOn:
                after(flight.setEngine(true));
                break;
            case Move::EngineOff:
                after(flight.setEngine(false));
                break;
            case Move::Slider:
                after(flight.moveSlider(move.argument));
                break;
            case Move::Takeoff:
                after(flight.comdecollClick());
                break;
            case Move::Run:
                for (int i = 0; i < move.argument; ++i) {
                    const flight::Board& b = flight.board();
                    if (b.timer4) {
                        after(flight.Timer4Timer());
                    } else if (b.timer1) {
                        after(flight.Timer1Timer());
                    }
                }
                break;
        }
    }
}

// A soft landing and the climb to the rendezvous, as the pilot flies them.
inline std::vector<Move> landingAndRescue() {
    using M = Move;
    return {{M::Run, 1488}, {M::Slider, 3}, {M::EngineOn}, {M::Run, 3},     {M::Slider, 0},
            {M::Run, 58},   {M::EngineOff}, {M::Run, 1},   {M::Takeoff},    {M::Slider, 0},
            {M::Run, 87},   {M::Slider, 1}, {M::Run, 9},   {M::Slider, 10}, {M::Run, 2046}};
}

}  // namespace soundtest
