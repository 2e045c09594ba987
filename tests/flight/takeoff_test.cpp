// The take-off: its start, its climb and its four endings.

#include <gtest/gtest.h>

#include <string>

#include "flight/flight.h"
#include "tests/flight/pilot.h"

using flight::Ending;
using flight::Picture;
using jox_test::Pilot;

namespace {

TEST(Takeoff, StartsTheAscentStageFromWhereTheDescentLeftIt) {
    Pilot p;
    p.landSoftly();
    const flight::Vars landed = p.vars();
    const int fuel = p.board().fuel;
    ASSERT_EQ(fuel, 1340);
    p.takeoff();

    const flight::Vars& v = p.vars();
    EXPECT_EQ(v.vitesse, -20.0f);
    EXPECT_EQ(v.dt, 0.0f);
    EXPECT_EQ(v.ypos, landed.ypos);
    EXPECT_EQ(v.repere, landed.repere);
    EXPECT_EQ(v.poussee, 0.2f);
    const flight::Board& b = p.board();
    EXPECT_EQ(b.slider, 8);
    EXPECT_TRUE(b.engine);
    EXPECT_FALSE(b.joxVisible);
    EXPECT_TRUE(b.moduleVisible);
    EXPECT_TRUE(b.baseVisible);
    EXPECT_TRUE(b.moduleDrawn);
    EXPECT_TRUE(b.baseDrawn);
    EXPECT_TRUE(b.nuageVisible);
    EXPECT_EQ(b.moduleTop, 401);  // the start does not move it
    EXPECT_TRUE(b.timer3);
    EXPECT_TRUE(b.timer4);
    EXPECT_FALSE(b.timer1);
    EXPECT_TRUE(b.comdecollVisible);
    EXPECT_EQ(b.fuel, fuel);  // nothing burns before the first tick

    p.round();
    EXPECT_EQ(v.dt, 0.00001f);
    EXPECT_EQ(b.fuel, fuel - 2);
    EXPECT_TRUE(b.flam1Visible);
    EXPECT_EQ(b.moduleTop, 400);  // round(7 + 392.51...), moved by the step
    EXPECT_EQ(b.label1, "V: -20.2 m/s");
}

TEST(Takeoff, FullThrustClimbReachesTheCommandModule) {
    Pilot p;
    p.landSoftly();
    p.takeoff();
    bool flameAfterFuelOut = false;
    int rounds = 0;
    while (p.board().timer4 && rounds < 100000) {
        const bool hadFuel = p.board().fuel > 0;
        p.round();
        ++rounds;
        // Once the tank is empty the climb coasts without a flame.
        if (!hadFuel && p.board().timer4 && p.board().flam1Visible) {
            flameAfterFuelOut = true;
        }
    }
    EXPECT_FALSE(flameAfterFuelOut);
    EXPECT_EQ(p.board().fuel, 0);
    EXPECT_LT(p.vars().repere, 166.0f);
    EXPECT_EQ(p.board().rapport, jox_test::kRescue);
    EXPECT_EQ(p.board().ending, Ending::Rescue);
    EXPECT_FALSE(p.board().timer4);
    EXPECT_TRUE(p.board().moduleVisible);
    EXPECT_TRUE(p.board().comdecollVisible);
}

// Climbs flown from the soft landing: `first` rounds at the launch thrust, the slider to
// `slider2` for `second` rounds, then to `slider3` until the end. Scripts found by a search;
// speeds and the exact line confirmed with tests/replay/model.py.
struct Climb {
    const char* name;
    int first, slider2, second, slider3;
    const char* report;
    Ending ending;
};

const Climb kClimbs[] = {
    // Thrust cut early: the module falls back from low and hits at 22.66.
    {"crash", 10, 10, 1000000, 10, jox_test::kTakeoffCrash, Ending::TakeoffCrash},
    // Thrust cut, then position 9 (0.1) brakes the fall back to 7.39.
    {"heavy damage", 10, 10, 1200, 9, jox_test::kTakeoffDamage, Ending::TakeoffDamage},
    // The same, braking 20 rounds earlier: down again at 2.80.
    {"back softly", 10, 10, 1180, 9, jox_test::kBackAlready, Ending::BackAlready},
    // Position 5 from round 279 puts the dot's top exactly on the rendezvous line 166: the
    // climb ends there, but only a dot strictly above the line is a rescue, so the speed,
    // -98.95 and upward, judges it.
    {"on the line", 278, 5, 1000000, 5, jox_test::kBackAlready, Ending::BackAlready},
};

TEST(Takeoff, EndingsOfTheClimb) {
    for (const Climb& c : kClimbs) {
        SCOPED_TRACE(c.name);
        Pilot p;
        p.landSoftly();
        p.takeoff();
        for (int i = 0; i < c.first && p.board().timer4; ++i) {
            p.round();
        }
        p.game.moveSlider(c.slider2);
        for (int i = 0; i < c.second && p.board().timer4; ++i) {
            p.round();
        }
        p.game.moveSlider(c.slider3);
        p.runToRest();
        EXPECT_FALSE(p.board().timer4);
        EXPECT_EQ(p.board().rapport, c.report);
        EXPECT_EQ(p.board().ending, c.ending);
        const bool crash = std::string(c.report) == jox_test::kTakeoffCrash;
        EXPECT_EQ(p.board().joxPicture, crash ? Picture::Crash : Picture::Jox);
        EXPECT_EQ(p.board().joxVisible, crash);
        EXPECT_EQ(p.board().moduleVisible, !crash);
        EXPECT_TRUE(p.board().baseVisible);
        // A wrecked craft cannot take off again; after the others the button stays.
        EXPECT_EQ(p.board().comdecollVisible, !crash);
        if (std::string(c.name) == "on the line") {
            EXPECT_EQ(p.vars().repere, 166.0f);
            EXPECT_LT(p.vars().vitesse, -98.0f);
        } else {
            EXPECT_GE(p.board().moduleTop, 403);
            EXPECT_GT(p.vars().vitesse, 0.0f);
        }
    }
}

TEST(Takeoff, AfterAFallBackTheNextTakeoffEndsAtOnce) {
    Pilot p;
    p.landSoftly();
    p.takeoff();
    p.run(10);
    p.game.moveSlider(10);
    p.run(1200);
    p.game.moveSlider(9);
    p.runToRest();
    ASSERT_EQ(p.board().rapport, jox_test::kTakeoffDamage);
    const int top = p.board().moduleTop;
    ASSERT_GE(top, 403);

    // The module is still down there, so the first step of the next climb ends it.
    p.takeoff();
    EXPECT_EQ(p.runToRest(), 1);
    EXPECT_EQ(p.vars().vitesse, -20.0f);
    EXPECT_EQ(p.board().moduleTop, top);
    EXPECT_FALSE(p.last.dot) << "the step that ends the climb draws no dot";
    EXPECT_EQ(p.board().rapport, jox_test::kBackAlready);
    EXPECT_TRUE(p.board().comdecollVisible);
}

TEST(Takeoff, ButtonDoesNothingWithAnEmptyTank) {
    // A descent that lands at 5.27, heavy damage, on its last drop of fuel.
    Pilot p;
    p.run(132);
    p.game.moveSlider(2);
    p.game.setEngine(true);
    p.run(100);
    p.game.setEngine(false);
    p.run(2255);
    p.game.moveSlider(6);
    p.game.setEngine(true);
    p.runToRest();
    ASSERT_EQ(p.board().rapport, jox_test::kHeavyDamage);
    ASSERT_EQ(p.board().fuel, 0);

    const flight::Vars before = p.vars();
    const flight::Board board = p.board();
    p.takeoff();
    EXPECT_EQ(p.vars().vitesse, before.vitesse);
    EXPECT_EQ(p.vars().dt, before.dt);
    EXPECT_EQ(p.board().slider, board.slider);
    EXPECT_EQ(p.vars().poussee, before.poussee);
    EXPECT_FALSE(p.board().timer4);
    EXPECT_TRUE(p.board().joxVisible);
    EXPECT_FALSE(p.board().moduleDrawn);
    EXPECT_EQ(p.board().rapport, board.rapport);
    EXPECT_EQ(p.runToRest(), 0);
}

TEST(Takeoff, SliderMovedDuringTheClimbAppliesAtOnce) {
    Pilot p;
    p.landSoftly();
    p.takeoff();
    p.run(100);
    const int fuel = p.board().fuel;

    p.game.moveSlider(10);
    EXPECT_EQ(p.vars().poussee, 0.0f);
    const float speed = p.vars().vitesse;
    p.round();
    EXPECT_EQ(p.board().fuel, fuel);      // no thrust, nothing burnt
    EXPECT_TRUE(p.board().flam1Visible);  // yet fuel is left, so the flame shows
    EXPECT_NEAR(p.vars().vitesse - speed, 5.0f * p.vars().dt, 1e-4f);

    p.game.moveSlider(0);
    EXPECT_EQ(p.vars().poussee, 1.0f);
    const float before = p.vars().vitesse;
    p.round();
    EXPECT_EQ(p.board().fuel, fuel - 10);
    EXPECT_NEAR(p.vars().vitesse - before, 5.0f * p.vars().dt - 1.0f, 1e-4f);
    EXPECT_TRUE(p.board().timer4);
}

TEST(Takeoff, SecondPressDuringTheClimbRelaunchesFromTheCurrentHeight) {
    Pilot p;
    p.landSoftly();
    p.takeoff();
    p.run(300);
    p.game.moveSlider(3);
    const int top = p.board().moduleTop;
    const float ypos = p.vars().ypos;
    const int fuel = p.board().fuel;
    ASSERT_LT(top, 380);
    ASSERT_TRUE(p.board().timer4);

    p.takeoff();
    EXPECT_EQ(p.vars().vitesse, -20.0f);
    EXPECT_EQ(p.vars().dt, 0.0f);
    EXPECT_EQ(p.board().slider, 8);
    EXPECT_EQ(p.vars().poussee, 0.2f);
    EXPECT_EQ(p.board().moduleTop, top);
    EXPECT_EQ(p.vars().ypos, ypos);
    EXPECT_TRUE(p.board().timer4);

    p.round();
    EXPECT_EQ(p.vars().dt, 0.00001f);
    EXPECT_EQ(p.board().fuel, fuel - 2);
    EXPECT_EQ(p.board().label1, "V: -20.2 m/s");
}

TEST(Takeoff, NewDuringTheClimbStopsItAndStartsADescent) {
    Pilot p;
    p.landSoftly();
    p.takeoff();
    p.run(200);
    ASSERT_TRUE(p.board().timer4);

    const flight::Events& step = p.game.comnewClick();
    const flight::Board& b = p.board();
    EXPECT_FALSE(b.timer4);
    EXPECT_FALSE(b.comdecollVisible);
    EXPECT_TRUE(b.timer1);
    EXPECT_FALSE(b.moduleVisible);
    EXPECT_FALSE(b.baseVisible);
    EXPECT_TRUE(b.joxVisible);
    EXPECT_EQ(b.joxTop, 0);
    EXPECT_FALSE(b.engine);
    EXPECT_EQ(b.fuel, 2000);
    EXPECT_EQ(b.slider, 9);
    EXPECT_EQ(b.rapport, "");
    EXPECT_TRUE(step.columnWiped);

    // Only the descent runs now, and it is the free fall from the top.
    EXPECT_EQ(p.runToRest(), 1522);
    EXPECT_EQ(b.rapport, jox_test::kCrash);
}

}  // namespace
