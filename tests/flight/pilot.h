#pragma once

// Plays the game's timers the way the event loop does, so that a test can fly a whole
// descent or take-off in a few lines.

#include <gtest/gtest.h>

#include "flight/flight.h"
#include "flight/fpu.h"
#include "tests/support/reports.h"

namespace jox_test {

// How far down the craft still goes at full thrust before its speed is down to `to`, as a
// pilot reckons it from the speed and the step factor: the engine takes about 1 a tick off
// the speed and the pull gives 5 × dt back. A rough guess, enough to steer by.
inline double stoppingDistance(const flight::Vars& v, double to) {
    const double net = 1.0 - 5.0 * v.dt;
    if (v.vitesse <= to || net <= 0.0) {
        return 0.0;
    }
    const double ticks = (v.vitesse - to) / net;
    return (v.vitesse + to) / 2.0 * v.dt * ticks;
}

class Pilot {
public:
    Pilot() {
        flight::setupArithmetic();
        game.FormCreate();  // as the window's creation does
    }

    const flight::Vars& vars() const { return game.vars(); }
    const flight::Board& board() const { return game.board(); }

    // One round of the event loop: the descent timer ticks if it runs, then the take-off timer
    // if it runs. False when neither ran. `last` keeps what the last tick did.
    bool round() {
        bool ticked = false;
        if (game.board().timer1) {
            last = game.Timer1Timer();
            ticked = true;
        }
        if (game.board().timer4) {
            last = game.Timer4Timer();
            ticked = true;
        }
        return ticked;
    }

    void run(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            round();
        }
    }

    // Rounds until both flight timers have stopped; how many rounds ticked.
    int runToRest() {
        int rounds = 0;
        while (round()) {
            ++rounds;
            if (rounds > 1000000) {
                ADD_FAILURE() << "the flight never came to rest";
                break;
            }
        }
        return rounds;
    }

    // Clicks "Décollage" the way a player can: only while it is shown.
    void takeoff() {
        ASSERT_TRUE(game.board().comdecollVisible) << "the take-off button is hidden";
        game.comdecollClick();
    }

    // A descent braked late at half thrust: touchdown at 2.42, with 1340 units of fuel left.
    void landSoftly() {
        run(1455);
        game.moveSlider(5);
        game.setEngine(true);
        runToRest();
        ASSERT_EQ(game.board().rapport, kSuccess);
    }

    flight::Flight game;
    flight::Events last;
};

}  // namespace jox_test
