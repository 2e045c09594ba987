// The ticks the window may sleep through: those that would change nothing it shows.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flight/lookahead.h"
#include "tests/flight/pilot.h"

using flight::Dot;
using flight::Events;
using flight::Flight;
using jox_test::Pilot;

namespace {

constexpr int kLimit = 64;

// The trail as the window holds it: the dot on top, gone when the column is wiped.
struct Trail {
    std::optional<Dot> top;
    void after(const Events& step) {
        if (step.dot) {
            top = step.dot;
        }
        if (step.columnWiped) {
            top.reset();
        }
    }
};

// Whether a step, run after `before`, leaves the window as it was.
bool showsNothingNew(const Flight& before, const Flight& after, const Events& step,
                     const Trail& trail) {
    return after.board() == before.board() && !step.joxDrawn && !step.stagesDrawn &&
           !step.columnWiped && (!step.dot || step.dot == trail.top);
}

// Ticks both flight timers as the event loop would, keeping the trail.
void fly(Pilot& p, Trail& trail, int rounds) {
    for (int i = 0; i < rounds && p.round(); ++i) {
        trail.after(p.last);
    }
}

struct Case {
    const char* name;
    std::function<void(Pilot&, Trail&)> setUp;  // brings the flight to where the check begins
    flight::Step step;
    int ticks;  // how many to check it over
};

// At every tick of each flight: the steps said to be quiet really are, on a copy of the
// flight, and the one after them is not. Where the last handler drew no dot, the first tick
// that draws one is counted as showing even on top of the same dot: that costs one wake.
TEST(QuietSteps, AreExactlyTheStepsThatLeaveTheWindowAsItIs) {
    const Case cases[] = {
        {"free fall to the crash", [](Pilot&, Trail&) {}, &Flight::Timer1Timer, 1600},
        {"half thrust from the start",
         [](Pilot& p, Trail&) {
             p.game.moveSlider(5);
             p.game.setEngine(true);
         },
         &Flight::Timer1Timer, 600},
        {"the engine cut after a burn",
         [](Pilot& p, Trail& trail) {
             p.game.moveSlider(0);
             p.game.setEngine(true);
             fly(p, trail, 150);
             p.game.setEngine(false);
         },
         &Flight::Timer1Timer, 900},
        {"a new descent after a fall",
         [](Pilot& p, Trail& trail) {
             fly(p, trail, 700);
             trail.after(p.game.comnewClick());
         },
         &Flight::Timer1Timer, 900},
        {"the climb after a soft landing",
         [](Pilot& p, Trail& trail) {
             fly(p, trail, 1455);
             p.game.moveSlider(5);
             p.game.setEngine(true);
             fly(p, trail, 1000);
             ASSERT_TRUE(p.board().comdecollVisible);
             p.game.comdecollClick();
         },
         &Flight::Timer4Timer, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pilot p;
        Trail trail;
        c.setUp(p, trail);
        int sleptThrough = 0;
        for (int t = 0; t < c.ticks && (p.board().timer1 || p.board().timer4); ++t) {
            const int quiet = flight::quietSteps(p.game, c.step, kLimit);
            ASSERT_GE(quiet, 0);
            ASSERT_LE(quiet, kLimit);
            sleptThrough += quiet;
            const bool lastDrewDot = p.game.lastStep().dot && !p.game.lastStep().columnWiped;
            Flight ahead = p.game;
            for (int i = 0; i <= quiet && i < kLimit; ++i) {
                const Events step = (ahead.*c.step)();
                const bool nothingNew = showsNothingNew(p.game, ahead, step, trail);
                if (i < quiet) {
                    ASSERT_TRUE(nothingNew) << "tick " << t << ": step " << i + 1 << " of " << quiet
                                            << " said to be quiet shows something";
                } else if (lastDrewDot || !step.dot) {
                    ASSERT_FALSE(nothingNew) << "tick " << t << ": step " << i + 1
                                             << " shows nothing new but was not counted";
                }
            }
            trail.after((p.game.*c.step)());
        }
        if (c.step == &Flight::Timer1Timer) {
            EXPECT_GT(sleptThrough, 0) << "no tick of this descent could be slept through";
        }
    }
}

// The count stops at its limit, and what it runs is a copy: the flight is left as it was.
TEST(QuietSteps, StopAtTheLimitAndLeaveTheFlightAsItWas) {
    Pilot p;
    p.run(3);
    const flight::Vars vars = p.vars();
    const flight::Board board = p.board();
    EXPECT_GT(flight::quietSteps(p.game, &Flight::Timer1Timer, kLimit), 1);
    EXPECT_EQ(flight::quietSteps(p.game, &Flight::Timer1Timer, 1), 1);
    EXPECT_EQ(flight::quietSteps(p.game, &Flight::Timer1Timer, 0), 0);
    EXPECT_EQ(p.vars(), vars);
    EXPECT_EQ(p.board(), board);
}

}  // namespace
