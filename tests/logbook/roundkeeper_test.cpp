// The rounds the keeper keeps: each report's script replays, in jox-replay's library, to the
// same report, fuel and speed, whatever the rounds before it left behind New.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/logbook/endings.h"
#include "app/logbook/flighttrace.h"
#include "keptgame.h"
#include "tools/replay/json.h"

namespace {

using flight::Ending;
using jox_test::field;
using jox_test::KeptGame;
using jox_test::landingScript;

struct Case {
    const char* name;
    std::string game;
    std::vector<Ending> endings;
};

// A climb without thrust from the shipped landing falls back hard, and leaves the ascent
// stage on the ground, where every later take-off is over at once.
const std::string kFallBack = "takeoff\nslider 10\nrun 3000\n";
const std::string kCrash = "new\nrun 1600\n";

std::vector<Case> cases() {
    const std::string l = landingScript();
    return {
        {"landing", l, {Ending::Success}},
        {"landing_and_climb",
         jox_test::shippedFlight("landing-and-climb.txt"),
         {Ending::Success, Ending::Rescue}},
        {"new_beside_a_takeoff_button",
         l + kCrash + "new\n" + l,
         {Ending::Success, Ending::Crash, Ending::Success}},
        {"stranded_ascent_stage",
         l + kFallBack + "new\n" + l + "takeoff\nrun 5\n",
         {Ending::Success, Ending::TakeoffCrash, Ending::Success, Ending::BackAlready}},
        {"stranded_and_button_hidden",
         l + kFallBack + kCrash + "new\n" + l + "takeoff\nrun 5\n",
         {Ending::Success, Ending::TakeoffCrash, Ending::Crash, Ending::Success,
          Ending::BackAlready}},
        // The climb's ticks go on beside the new descent's, on the same flight.
        {"new_during_a_climb",
         l + "takeoff\nrun 50\nnew\nrun 5000\n",
         {Ending::Success, Ending::Crash}},
    };
}

class KeptRounds : public testing::TestWithParam<Case> {};

TEST_P(KeptRounds, EveryReportReplaysToTheSameReport) {
    KeptGame game;
    game.play(GetParam().game);
    std::vector<Ending> endings;
    for (const logbook::RoundReport& r : game.reports) {
        endings.push_back(r.ending);
    }
    ASSERT_EQ(endings, GetParam().endings);
    for (std::size_t i = 0; i < game.reports.size(); ++i) {
        const logbook::RoundReport& r = game.reports[i];
        SCOPED_TRACE("report " + std::to_string(i) + ":\n" + r.script);
        const std::string last = jox_test::lastStateLine(r.script);
        EXPECT_EQ(field(last, "report"), replay::jsonString(game.rapports[i]));
        EXPECT_EQ(field(last, "fuel"), std::to_string(r.fuel));
        EXPECT_EQ(field(last, "vitesse"), replay::jsonString(replay::hexFloat(r.speed)));

        const logbook::FlightTrace trace = logbook::traceRound(jox_test::parse(r.script));
        EXPECT_EQ(trace.ending, r.ending);
        EXPECT_EQ(trace.endingTick, r.ticks);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, KeptRounds, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(KeptRound, TheShippedLandingIsKeptWithItsFigures) {
    KeptGame game;
    game.play(landingScript());
    ASSERT_EQ(game.reports.size(), 1u);
    const logbook::RoundReport& r = game.reports[0];
    EXPECT_EQ(r.fuel, 1399);
    EXPECT_EQ(r.ticks, 1550u);
    EXPECT_EQ(r.climbTicks, 0u);
    EXPECT_NEAR(r.speed, 4.92, 0.005);
    // From the game's start: nothing needs to go before it, and the rounds are run lines.
    EXPECT_EQ(r.script, landingScript().substr(landingScript().find("run 1488")));
}

TEST(KeptRound, ARescueCountsTheClimbFromTheLastTakeoff) {
    KeptGame game;
    game.play(jox_test::shippedFlight("landing-and-climb.txt"));
    ASSERT_EQ(game.reports.size(), 2u);
    EXPECT_EQ(game.reports[1].climbTicks, 2142u);  // "the rescue on tick 2142 of the climb"
    EXPECT_EQ(game.reports[1].ticks, 1550u + 2142u);
    EXPECT_EQ(game.reports[1].fuel, 448);
}

TEST(KeptRound, ARoundAfterNewStartsThereAndKeepsItsOwnTicks) {
    KeptGame game;
    game.play("run 700\nnew\nrun 1600\n");  // a descent left halfway, then a crash
    ASSERT_EQ(game.reports.size(), 1u);
    EXPECT_EQ(game.reports[0].ticks, 1522u);  // a descent without the engine, from New
    EXPECT_EQ(game.reports[0].script, "new\nrun 1522\n");
}

}  // namespace
