// The round traced tick by tick, as the chart and the ghost draw it.

#include <gtest/gtest.h>

#include "app/logbook/flighttrace.h"
#include "keptgame.h"

namespace {

using jox_test::parse;

class Trace : public testing::Test {
protected:
    void SetUp() override { flight::setupArithmetic(); }
};

TEST_F(Trace, TheShippedLandingTickByTick) {
    const logbook::FlightTrace trace = logbook::traceRound(parse(jox_test::landingScript()));
    ASSERT_EQ(trace.samples.size(), 1551u);  // the start, then 1550 ticks
    EXPECT_EQ(trace.ending, flight::Ending::Success);
    EXPECT_EQ(trace.endingTick, 1550u);
    const logbook::TraceSample& start = trace.samples.front();
    EXPECT_EQ(start.tick, 0u);
    EXPECT_EQ(start.fuel, 2000);
    EXPECT_EQ(start.vitesse, 5.0f);
    EXPECT_EQ(start.ypos, 0.0f);
    // "engine on" before tick 1489, "engine off" before tick 1550.
    EXPECT_EQ(trace.engineOn, std::vector<std::uint64_t>{1489});
    EXPECT_EQ(trace.engineOff, std::vector<std::uint64_t>{1550});
    // Three ticks at slider 3 burn 7 each, 58 at slider 0 burn 10 each.
    EXPECT_EQ(trace.samples[1491].fuel, 2000 - 3 * 7);
    EXPECT_EQ(trace.samples.back().fuel, 1399);
    EXPECT_NEAR(trace.samples.back().vitesse, 4.92, 0.005);
    // The lander reaches the ground line on the tick before the report.
    EXPECT_GE(trace.samples[1549].craftTop, 400);
    EXPECT_LT(trace.samples[1548].craftTop, 400);
    EXPECT_LE(logbook::altitudeAboveGround(trace.samples[1549].ypos), 0.5f);
    EXPECT_EQ(logbook::altitudeAboveGround(0.0f), 393.0f);  // the scene's top, from the ground
}

TEST_F(Trace, OnlyTheRoundAfterTheLastNewIsTraced) {
    const logbook::FlightTrace trace =
        logbook::traceRound(parse("engine on\nrun 700\nnew\nrun 10\n"));
    ASSERT_EQ(trace.samples.size(), 11u);
    EXPECT_EQ(trace.samples.front().fuel, 2000);
    EXPECT_EQ(trace.samples.back().fuel, 2000);  // New releases the engine
    EXPECT_TRUE(trace.engineOn.empty());
    EXPECT_EQ(trace.ending, flight::Ending::None);
}

TEST_F(Trace, RoundsAfterTheEndAddNothing) {
    const logbook::FlightTrace trace = logbook::traceRound(parse("run 10000000\n"));
    EXPECT_EQ(trace.samples.size(), 1523u);
    EXPECT_EQ(trace.ending, flight::Ending::Crash);
    EXPECT_EQ(trace.endingTick, 1522u);
}

TEST_F(Trace, TheClimbFollowsTheAscentStage) {
    const logbook::FlightTrace trace =
        logbook::traceRound(parse(jox_test::shippedFlight("landing-and-climb.txt")));
    EXPECT_EQ(trace.ending, flight::Ending::Rescue);
    EXPECT_EQ(trace.endingTick, 1550u + 2142u);
    // The module rises from where the lander stood; its flame shows from the take-off.
    const logbook::TraceSample& climbing = trace.samples[1551];
    EXPECT_LT(climbing.craftTop, 403);
    EXPECT_TRUE(climbing.burning);
    EXPECT_EQ(trace.engineOn.back(), 1551u);
    EXPECT_LT(trace.samples.back().craftTop, 0);  // far above the scene at the rendezvous
}

}  // namespace
