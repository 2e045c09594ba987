// The pilot's searches against brute force: on a short window of ticks every flight can be
// tried, and the searches must find the best of them, and the bound must not promise less
// fuel burnt than the best flight burns.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "flight/flight.h"
#include "flight/fpu.h"
#include "tests/pilot/bruteforce.h"
#include "tools/pilot/climb.h"
#include "tools/pilot/landing.h"
#include "tools/pilot/refine.h"

namespace {

using pilot::Effort;
using pilot::Found;
using pilot::Start;

const pilot::Reach& reach() {
    static const pilot::Reach r;
    return r;
}

// A descent flown by hand: the engine off for `fall` ticks, then on at `slider` for `braking`
// ticks; the searches may then burn on the next `window` ticks only.
struct LandingCase {
    const char* name;
    int fall;
    int slider;
    int braking;
    int window;
    bool lands;  // whether any flight of the window lands softly
};

void PrintTo(const LandingCase& c, std::ostream* out) {
    *out << c.name;
}

Start descentOf(const LandingCase& c) {
    flight::setupArithmetic();
    Start s;
    s.game.FormCreate();
    for (int i = 0; i < c.fall; ++i) {
        s.game.Timer1Timer();
    }
    s.game.moveSlider(c.slider);
    s.game.setEngine(true);
    for (int i = 0; i < c.braking; ++i) {
        s.game.Timer1Timer();
    }
    s.tick = c.fall + c.braking;
    s.lastBurn = s.tick + c.window;
    return s;
}

std::optional<Found> searchedLanding(const Start& s, int threads, Effort& effort) {
    const std::optional<Found> found = pilot::searchLanding(s, reach(), threads, effort);
    if (!found) {
        return std::nullopt;
    }
    return pilot::refineLanding(s, reach(), *found, threads, effort);
}

class SmallLanding : public testing::TestWithParam<LandingCase> {};

TEST_P(SmallLanding, SearchFindsTheBestOfEveryFlight) {
    const Start s = descentOf(GetParam());
    long long tried = 0;
    std::vector<pilot::Outcome> all;
    const std::optional<Found> expected = jox_test::bestLandingByBruteForce(s, tried, all);
    ASSERT_EQ(expected.has_value(), GetParam().lands);

    Effort effort;
    const std::optional<Found> found = searchedLanding(s, 2, effort);
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (!expected) {
        return;
    }
    EXPECT_EQ(found->outcome.fuel, expected->outcome.fuel);
    EXPECT_EQ(found->outcome.speed, expected->outcome.speed);
    EXPECT_EQ(found->outcome.ticks, expected->outcome.ticks);

    // The plan flies to what the search says of it.
    flight::Flight replayed = s.game;
    const pilot::Outcome flown = pilot::flyDescent(replayed, found->plan);
    EXPECT_EQ(flown.report, flight::reports::kSuccess);
    EXPECT_EQ(flown.fuel, found->outcome.fuel);
    EXPECT_EQ(flown.ticks, found->outcome.ticks);

    const int fuel = s.game.board().fuel;
    const int least = reach().leastToLand(pilot::pointOf(s.game, s.tick), fuel);
    EXPECT_GE(least, 0);
    EXPECT_LE(least, fuel - expected->outcome.fuel);
}

// The bound may only rule out what no flight does: every soft landing of the window, with
// the fuel it burnt, must be called possible.
TEST_P(SmallLanding, BoundAllowsEverySoftLanding) {
    const Start s = descentOf(GetParam());
    long long tried = 0;
    std::vector<pilot::Outcome> all;
    jox_test::bestLandingByBruteForce(s, tried, all);
    const pilot::Point start = pilot::pointOf(s.game, s.tick);
    for (const pilot::Outcome& o : all) {
        EXPECT_TRUE(reach().canLand(start, s.game.board().fuel - o.fuel))
            << "a landing at " << o.speed << " m/s leaving " << o.fuel;
    }
    EXPECT_EQ(all.empty(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SmallLanding,
    testing::Values(LandingCase{"FullThrustThenFive", 1488, 0, 57, 5, true},
                    LandingCase{"FullThrustLongerThenFive", 1488, 0, 58, 5, true},
                    LandingCase{"EarlierOnsetThenFive", 1487, 0, 58, 5, true},
                    LandingCase{"NinetyPercentThenFive", 1484, 1, 66, 5, true},
                    LandingCase{"SlowerThenFour", 1488, 0, 59, 4, true},
                    LandingCase{"FullThrustThenThree", 1488, 0, 58, 3, true},
                    LandingCase{"TooLate", 1490, 0, 56, 5, false},
                    LandingCase{"TooFast", 1488, 0, 54, 5, false}),
    [](const testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

TEST(SmallLanding, SameAnswerAndSameWorkOnOneThreadAndOnMany) {
    const Start s = descentOf(LandingCase{"", 1487, 0, 58, 5, true});
    Effort one, many;
    const std::optional<Found> a = searchedLanding(s, 1, one);
    const std::optional<Found> b = searchedLanding(s, 7, many);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->plan, b->plan);
    EXPECT_EQ(one.flown, many.flown);
    EXPECT_EQ(one.cut, many.cut);
}

// A climb flown by hand from a soft landing: the take-off, the slider at `slider` for `ticks`
// ticks; the searches may then set the slider on the next `window` ticks only.
struct ClimbCase {
    const char* name;
    int slider;
    int ticks;
    int window;
    bool rescued;  // whether any climb of the window reaches the zone
};

void PrintTo(const ClimbCase& c, std::ostream* out) {
    *out << c.name;
}

Start climbOf(const ClimbCase& c) {
    flight::setupArithmetic();
    Start s;
    s.game.FormCreate();
    for (int i = 0; i < 1455; ++i) {
        s.game.Timer1Timer();
    }
    s.game.moveSlider(5);
    s.game.setEngine(true);
    while (s.game.board().timer1) {
        s.game.Timer1Timer();
    }
    EXPECT_EQ(s.game.board().rapport, flight::reports::kSuccess);
    s.game.comdecollClick();
    s.game.moveSlider(c.slider);
    for (int i = 0; i < c.ticks; ++i) {
        s.game.Timer4Timer();
    }
    s.tick = c.ticks;
    s.lastBurn = c.ticks + c.window;
    return s;
}

class SmallClimb : public testing::TestWithParam<ClimbCase> {};

TEST_P(SmallClimb, SearchFindsTheBestOfEveryClimb) {
    const Start s = climbOf(GetParam());
    long long tried = 0;
    std::vector<pilot::Outcome> all;
    const std::optional<Found> expected = jox_test::bestClimbByBruteForce(s, tried, all);
    ASSERT_EQ(expected.has_value(), GetParam().rescued);

    Effort effort;
    int least = -2;
    std::optional<Found> found = pilot::searchClimb(s, reach(), 2, effort, least);
    if (found) {
        found = pilot::refineClimb(s, reach(), *found, 2, effort);
    }
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (!expected) {
        return;
    }
    EXPECT_EQ(found->outcome.fuel, expected->outcome.fuel);
    EXPECT_EQ(found->outcome.ticks, expected->outcome.ticks);

    flight::Flight replayed = s.game;
    const pilot::Outcome flown = pilot::flyClimb(replayed, found->plan);
    EXPECT_EQ(flown.report, flight::reports::kRescue);
    EXPECT_EQ(flown.fuel, found->outcome.fuel);

    EXPECT_GE(least, 0);
    EXPECT_LE(least, s.game.board().fuel - expected->outcome.fuel);
}

TEST_P(SmallClimb, BoundAllowsEveryRescue) {
    const Start s = climbOf(GetParam());
    long long tried = 0;
    std::vector<pilot::Outcome> all;
    jox_test::bestClimbByBruteForce(s, tried, all);
    const pilot::Point start = pilot::pointOf(s.game, s.tick);
    for (const pilot::Outcome& o : all) {
        EXPECT_TRUE(reach().canMeet(start, s.game.board().fuel - o.fuel))
            << "a rescue on tick " << o.ticks << " leaving " << o.fuel;
    }
    EXPECT_EQ(all.empty(), !GetParam().rescued);
}

INSTANTIATE_TEST_SUITE_P(Windows, SmallClimb,
                         testing::Values(ClimbCase{"FullThrustNinetyThree", 0, 93, 3, true},
                                         ClimbCase{"FullThrustNinetyFive", 0, 95, 3, true},
                                         ClimbCase{"NinetyPercent", 1, 104, 3, true},
                                         ClimbCase{"EightyPercentEnoughAlready", 2, 119, 3, true},
                                         ClimbCase{"HalfThrust", 5, 188, 3, true},
                                         ClimbCase{"ShortOfTheZone", 0, 92, 3, false}),
                         [](const testing::TestParamInfo<ClimbCase>& info) {
                             return info.param.name;
                         });

}  // namespace
