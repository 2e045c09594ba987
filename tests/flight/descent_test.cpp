// The reset, New, the thrust slider, the descent step and the touchdown report.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flight/flight.h"
#include "tests/flight/pilot.h"

using flight::Dial;
using flight::Dot;
using flight::Ending;
using flight::Picture;
using jox_test::Pilot;

namespace {

// Two decimals, as a player reading the values off a trace would quote them.
long hundredths(float value) {
    // Rounds to the nearest hundredth and returns a whole number, so a speed expected as 6287
    // means 62.87.
    return std::lround(static_cast<double>(value) * 100.0);
}

TEST(Reset, PutsTheCraftAtTheStartOfADescent) {
    Pilot p;
    const flight::Vars& v = p.vars();
    EXPECT_EQ(v.dt, 0.0f);
    EXPECT_EQ(v.vitesse, 5.0f);
    EXPECT_EQ(v.ypos, 0.0f);
    EXPECT_EQ(v.repere, 0.0f);
    EXPECT_EQ(v.poussee, 0.1f);  // (10 - 9) / 10, the single nearest to 0.1

    const flight::Board& b = p.board();
    EXPECT_EQ(b.fuel, 2000);
    EXPECT_EQ(b.slider, 9);
    EXPECT_EQ(b.limiteHeight, 176);  // 2/5 of the indicator's 440
    EXPECT_FALSE(b.flam1Visible);
    EXPECT_FALSE(b.nuageVisible);
    EXPECT_EQ(b.joxPicture, Picture::Jox);
    EXPECT_TRUE(b.joxVisible);
    EXPECT_EQ(b.joxTop, 14);  // where the layout puts it: the reset moves nothing
    EXPECT_FALSE(b.engine);
    EXPECT_EQ(b.dial, Dial::Yellow);
    EXPECT_EQ(b.label1, "V");
    EXPECT_EQ(b.rapport, "");
    EXPECT_FALSE(b.comdecollVisible);
    EXPECT_TRUE(b.timer1);
    EXPECT_FALSE(b.timer3);
    EXPECT_FALSE(b.timer4);
}

TEST(Reset, EndsAtPositionNineWhereverTheSliderWas) {
    Pilot p;
    p.game.moveSlider(2);
    // Position 2 gives (10 - 2) / 10 = 0.8, which shows that the slider had really moved before
    // the reset.
    ASSERT_EQ(p.vars().poussee, 0.8f);
    p.game.FormCreate();
    EXPECT_EQ(p.board().slider, 9);
    EXPECT_EQ(p.vars().poussee, 0.1f);
}

TEST(Descent, FirstTickFromTheReset) {
    Pilot p;
    // The separator shows up in the speed read-out below, "5,0". The free fall test sets none and
    // reads "62.9" with a point.
    p.game.setDecimalSeparator(",");
    p.round();
    const flight::Vars& v = p.vars();
    EXPECT_EQ(v.dt, 0.00001f);  // the single nearest to 0.00001
    EXPECT_EQ(v.repere, 352.0f);
    EXPECT_EQ(p.board().joxTop, 7);
    EXPECT_EQ(p.board().luxTop, 7);
    EXPECT_EQ(p.board().flam1Top, 37);
    EXPECT_FALSE(p.board().flam1Visible);
    EXPECT_EQ(p.last.dot, (Dot{352, 362}));
    EXPECT_FALSE(p.last.columnWiped);
    EXPECT_EQ(p.board().label1, "V: 5,0 m/s");
    EXPECT_EQ(p.board().fuel, 2000);  // the engine is off
}

TEST(Descent, FreeFallCrashesOnTick1522) {
    Pilot p;
    int ticks = 0;
    flight::Vars beforeLast;
    std::string readoutBeforeLast;
    // The cap ends the loop even if the timer never stops. State and read-out are copied before
    // each round, so afterwards the copies hold what stood just before the touchdown tick.
    while (p.board().timer1 && ticks < 100000) {
        beforeLast = p.vars();
        readoutBeforeLast = p.board().label1;
        p.round();
        ++ticks;
    }
    EXPECT_EQ(ticks, 1522);
    // The touchdown tick moves nothing: the speed is the one the last step left.
    EXPECT_EQ(p.vars().vitesse, beforeLast.vitesse);
    EXPECT_EQ(p.vars().ypos, beforeLast.ypos);
    EXPECT_EQ(hundredths(p.vars().vitesse), 6287);
    EXPECT_EQ(hundredths(p.vars().ypos), 39310);
    EXPECT_FALSE(p.last.dot) << "the touchdown tick draws no dot";
    EXPECT_EQ(p.board().label1, readoutBeforeLast);
    EXPECT_EQ(p.board().label1, "V: 62.9 m/s");

    const flight::Board& b = p.board();
    EXPECT_EQ(b.joxTop, 400);
    EXPECT_EQ(b.rapport, jox_test::kCrash);
    EXPECT_EQ(b.joxPicture, Picture::Crash);
    EXPECT_FALSE(b.comdecollVisible);
    EXPECT_FALSE(b.timer1);
    EXPECT_TRUE(b.timer3);
    EXPECT_TRUE(b.nuageVisible);
    EXPECT_FALSE(b.flam1Visible);
}

TEST(Descent, EngineOnAtTheInitialThrustClimbsAndCrashes) {
    Pilot p;
    p.game.setEngine(true);
    int ticks = 0;
    int fuelGoneOn = 0;
    int lowestOn = 0;
    float lowest = 0.0f;
    while (p.board().timer1 && ticks < 100000) {
        const int fuelBefore = p.board().fuel;
        p.round();
        ++ticks;
        // At the initial position 9 a burning tick takes 10 - 9 = 1 unit, so 2000 units last 2000
        // ticks and the level then stays at 0. ASSERT stops at the first tick that breaks this.
        ASSERT_EQ(p.board().fuel, fuelBefore > 0 ? fuelBefore - 1 : 0) << "tick " << ticks;
        // The second condition keeps the first empty tick; without it every later tick would
        // overwrite the number.
        if (p.board().fuel == 0 && fuelGoneOn == 0) {
            fuelGoneOn = ticks;
        }
        // ypos grows downwards, from 0 at the start to 393.10 at the end of the free fall, so the
        // smallest value is the highest point of the climb.
        if (p.vars().ypos < lowest) {
            lowest = p.vars().ypos;
            lowestOn = ticks;
        }
    }
    EXPECT_EQ(fuelGoneOn, 2000);
    // The climb goes on for 791 ticks after the fuel has run out at 2000, on the speed already
    // gained. The fall from the top then takes until tick 3816.
    EXPECT_EQ(lowestOn, 2791);
    EXPECT_EQ(hundredths(lowest), -246539);
    EXPECT_EQ(ticks, 3816);
    EXPECT_EQ(hundredths(p.vars().vitesse), 16905);
    EXPECT_EQ(p.board().rapport, jox_test::kCrash);
    EXPECT_TRUE(p.board().engine);  // the button stays down; only the fuel ran out
}

// Touchdown speeds on both sides of the two limits. The scripts were found by a search and
// their speeds confirmed with the exact model in tests/replay/model.py: run `before`, then
// thrust `slider1` with the engine on for `burn1`, off for `coast`, then `slider2` with the
// engine on to the ground.
struct Landing {
    const char* name;
    int before, slider1, burn1, coast, slider2;
    float speed;
    const char* report;
    Ending ending;
};

class Judgement : public testing::TestWithParam<Landing> {};

// Each script is replayed tick by tick. For below5 that is 134 ticks of free fall, 100 ticks at
// position 2, which burn 100 * 8 = 800 units, 2253 ticks with the engine off, then position 6 at 4
// units a tick down to the ground.
TEST_P(Judgement, SpeedDecidesTheReport) {
    const Landing& l = GetParam();
    Pilot p;
    p.run(l.before);
    p.game.moveSlider(l.slider1);
    p.game.setEngine(true);
    p.run(l.burn1);
    p.game.setEngine(false);
    p.run(l.coast);
    p.game.moveSlider(l.slider2);
    p.game.setEngine(true);
    p.runToRest();
    // Confirms that the descent has ended; the report and ending checked below are settled only by
    // the touchdown.
    ASSERT_FALSE(p.board().timer1);
    // Compared exactly, not within a tolerance: nine significant digits single out one float, so a
    // change of rounding anywhere in the descent shows up here.
    EXPECT_EQ(p.vars().vitesse, l.speed);
    EXPECT_EQ(p.board().rapport, l.report);
    EXPECT_EQ(p.board().ending, l.ending);
    // Wrapping the report in a string makes == compare the text and not two pointers.
    const bool crash = std::string(l.report) == jox_test::kCrash;
    EXPECT_EQ(p.board().comdecollVisible, !crash);
    EXPECT_EQ(p.board().joxPicture, crash ? Picture::Crash : Picture::Jox);
}

// Each limit is bracketed closely: success turns into heavy damage between 4.98613 and 5.00016,
// and heavy damage into a crash between 9.99925 and 10.00017.
INSTANTIATE_TEST_SUITE_P(AroundTheLimits, Judgement,
                         testing::Values(Landing{"below5", 134, 2, 100, 2253, 6, 4.98612976f,
                                                 jox_test::kSuccess, Ending::Success},
                                         Landing{"above5", 1222, 8, 166, 181, 8, 5.00015879f,
                                                 jox_test::kHeavyDamage, Ending::HeavyDamage},
                                         Landing{"below10", 1243, 6, 96, 83, 9, 9.99925423f,
                                                 jox_test::kHeavyDamage, Ending::HeavyDamage},
                                         Landing{"above10", 419, 7, 40, 1029, 8, 10.0001688f,
                                                 jox_test::kCrash, Ending::Crash}),
                         [](const testing::TestParamInfo<Landing>& info) {
                             // The name becomes part of the test's name, so it has to be unique in
                             // the list and made of letters and digits.
                             return std::string(info.param.name);
                         });

// A new pilot for each position starts from 2000 units again. Three ticks take 30 units at
// position 0 and none at position 10.
TEST(Fuel, EachBurningTickTakesTenMinusThePosition) {
    for (int position = 0; position <= 10; ++position) {
        SCOPED_TRACE(position);
        Pilot p;
        p.game.moveSlider(position);
        p.game.setEngine(true);
        p.run(3);
        EXPECT_EQ(p.board().fuel, 2000 - 3 * (10 - position));
        EXPECT_TRUE(p.board().flam1Visible);  // even at position 10, which brakes nothing
    }
}

TEST(Fuel, ClampsAtZeroAndThenTheEngineNeitherBrakesNorShows) {
    Pilot p;
    p.game.moveSlider(0);
    p.game.setEngine(true);
    // 199 ticks at 10 units leave 2000 - 1990 = 10. One tick at position 3 then takes 7 and leaves
    // 3, less than a full burn at position 0 needs.
    p.run(199);  // 10 a tick
    ASSERT_EQ(p.board().fuel, 10);
    p.game.moveSlider(3);
    p.round();
    ASSERT_EQ(p.board().fuel, 3);
    p.game.moveSlider(0);
    ASSERT_EQ(p.vars().poussee, 1.0f);
    // The first of these ticks is the one that clamps 3 to 0, and it already brakes nothing: a
    // burn that the tank cannot cover is not given in part.
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        const float before = p.vars().vitesse;
        p.round();
        EXPECT_EQ(p.board().fuel, 0);  // 3 - 10 is clamped, not -7
        EXPECT_TRUE(p.board().engine);
        EXPECT_FALSE(p.board().flam1Visible);
        // Gravity alone: 5 dt, where a burn would have taken 1.0 off.
        EXPECT_NEAR(p.vars().vitesse - before, 5.0f * p.vars().dt, 1e-4f);
    }
}

TEST(Fuel, DialTurnsRedOnTheFirstTickBelow200AndStaysRedUntilNew) {
    Pilot p;
    p.game.moveSlider(0);
    p.game.setEngine(true);
    // 180 ticks at 10 units leave exactly 200, which is still yellow. The next tick leaves 190 and
    // turns the dial, so the limit itself does not count as low.
    p.run(180);
    ASSERT_EQ(p.board().fuel, 200);
    EXPECT_EQ(p.board().dial, Dial::Yellow);
    p.round();
    ASSERT_EQ(p.board().fuel, 190);
    EXPECT_EQ(p.board().dial, Dial::Red);
    // With the engine off the fuel stays at 190 for the rest of the fall, and the dial must not
    // change back at the crash either.
    p.game.setEngine(false);
    p.runToRest();  // all the way down to the crash
    EXPECT_EQ(p.board().dial, Dial::Red);
    p.game.comnewClick();
    EXPECT_EQ(p.board().dial, Dial::Yellow);
    EXPECT_EQ(p.board().fuel, 2000);
}

TEST(Descent, TouchdownComesOnTheTickAfterTheGroundAndStillTakesFuel) {
    Pilot p;
    // Braking starts 67 ticks before the free fall would have touched down on tick 1522.
    p.run(1455);
    p.game.moveSlider(5);
    p.game.setEngine(true);
    // 400 is the craft's top when it stands on the ground. The loop ends with the step that
    // reaches it, and the verdict is left to the next round.
    while (p.board().joxTop < 400) {
        p.round();
    }
    // The step that reached the ground drew the craft there and wrote its speed.
    EXPECT_EQ(p.board().rapport, "");
    EXPECT_TRUE(p.board().timer1);
    const int fuel = p.board().fuel;
    const flight::Vars last = p.vars();
    p.round();
    EXPECT_EQ(p.board().fuel, fuel - 5);
    EXPECT_EQ(p.vars().vitesse, last.vitesse);
    EXPECT_FALSE(p.board().timer1);
    EXPECT_FALSE(p.board().flam1Visible);
    EXPECT_EQ(p.board().rapport, jox_test::kSuccess);
    EXPECT_TRUE(p.board().comdecollVisible);
    EXPECT_EQ(p.board().joxPicture, Picture::Jox);
}

TEST(New, RestartsTheDescentFromTheTopWithFullFuelAndWipesTheTrail) {
    Pilot p;
    p.game.moveSlider(3);
    p.game.setEngine(true);
    p.run(50);
    // There has to be a dot on the trail first, or the wipe checked next would prove nothing.
    ASSERT_TRUE(p.last.dot);
    const flight::Events& step = p.game.comnewClick();
    EXPECT_TRUE(step.columnWiped) << "the trail goes, the dot New draws with it";

    const flight::Board& b = p.board();
    EXPECT_EQ(b.fuel, 2000);
    EXPECT_EQ(b.slider, 9);
    EXPECT_FALSE(b.engine);
    // New puts the craft at 0, where the reset leaves it at the layout's 14. The first tick brings
    // it to 7 from either place, as the last checks show.
    EXPECT_EQ(b.joxTop, 0);
    EXPECT_TRUE(b.joxVisible);
    EXPECT_FALSE(b.moduleVisible);
    EXPECT_FALSE(b.baseVisible);
    EXPECT_TRUE(b.timer1);
    EXPECT_EQ(b.rapport, "");
    EXPECT_EQ(p.vars().vitesse, 5.0f);
    EXPECT_EQ(p.vars().dt, 0.0f);

    // The next descent is the first one again.
    p.round();
    EXPECT_EQ(p.vars().dt, 0.00001f);
    EXPECT_EQ(p.vars().repere, 352.0f);
    EXPECT_EQ(p.board().joxTop, 7);
    EXPECT_EQ(p.last.dot, (Dot{352, 362}));
}

TEST(New, AfterACrashShowsTheIntactCraftAgain) {
    Pilot p;
    p.runToRest();
    ASSERT_EQ(p.board().joxPicture, Picture::Crash);
    ASSERT_EQ(p.board().ending, Ending::Crash);
    p.game.comnewClick();
    EXPECT_EQ(p.board().joxPicture, Picture::Jox);
    EXPECT_EQ(p.board().ending, Ending::None);
    EXPECT_TRUE(p.board().timer1);
    // runToRest returns the number of ticks it ran. Matching the count of an untouched free fall
    // shows that nothing of the crashed descent is carried over.
    EXPECT_EQ(p.runToRest(), 1522);  // and the same free fall follows
}

}  // namespace
