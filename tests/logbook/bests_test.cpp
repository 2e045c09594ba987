// The personal bests: which flights count for each, which beats which, and ties.

#include <gtest/gtest.h>

#include "app/logbook/bests.h"

namespace {

using flight::Ending;
using logbook::LogEntry;

// The defaulted climb lets landings and crashes leave it out. It is added to a descent of 1500
// ticks, so a climb of 2142 gives 3642 ticks in all and the climb can never be longer than the
// whole flight.
LogEntry flown(int number, Ending ending, float speed, int fuel, std::uint64_t climb = 0) {
    LogEntry e;
    e.number = number;
    e.ending = ending;
    e.speed = speed;
    e.fuel = fuel;
    e.ticks = 1500 + climb;
    e.climbTicks = climb;
    return e;
}

TEST(PersonalBests, NoneWithoutFlightsThatCount) {
    // The first crash has the more fuel and the second the lower speed, so either would take a
    // best if crashes counted.
    const logbook::PersonalBests bests = logbook::personalBests(
        {flown(1, Ending::Crash, 62.9f, 2000), flown(2, Ending::TakeoffCrash, 1.0f, 900)});
    EXPECT_FALSE(bests.mostFuel);
    EXPECT_FALSE(bests.softest);
    EXPECT_FALSE(bests.fastestRescue);
}

TEST(PersonalBests, EachFromTheFlightsThatCountForIt) {
    // The bests go to different flights, so a mix-up between them shows. Flight 3 has 1500 units
    // against flight 2's 1399, yet damage rules it out for fuel. The rescues' -30 would win as the
    // lowest speed if rescues counted for the softest touchdown. Among them the climb decides:
    // 1900 ticks beat 2000 and 2142, although flight 7 has the least fuel.
    const logbook::PersonalBests bests = logbook::personalBests({
        flown(1, Ending::Crash, 0.5f, 2000),        // the most fuel, but a crash
        flown(2, Ending::Success, 4.9f, 1399),      // the most fuel of the successes
        flown(3, Ending::HeavyDamage, 0.2f, 1500),  // the softest: damaged, but no crash
        flown(4, Ending::Success, 3.0f, 1200),
        flown(5, Ending::BackAlready, 0.1f, 1000),  // a climb's fall back is no touchdown
        flown(6, Ending::Rescue, -30.0f, 448, 2142),
        flown(7, Ending::Rescue, -30.0f, 100, 1900),  // the fastest rescue
        flown(8, Ending::Rescue, -30.0f, 900, 2000),
    });
    EXPECT_EQ(bests.mostFuel, 2);
    EXPECT_EQ(bests.softest, 3);
    EXPECT_EQ(bests.fastestRescue, 7);
    EXPECT_TRUE(bests.holds(7));
    EXPECT_FALSE(bests.holds(8));
}

TEST(PersonalBests, AnEqualFlightLeavesTheBestToTheEarlierOne) {
    const logbook::PersonalBests bests = logbook::personalBests({
        flown(4, Ending::Success, 4.9f, 1399),
        flown(9, Ending::Success, 4.9f, 1399),
        flown(10, Ending::Rescue, -30.0f, 448, 2142),
        flown(11, Ending::Rescue, -30.0f, 448, 2142),
    });
    EXPECT_EQ(bests.mostFuel, 4);
    EXPECT_EQ(bests.softest, 4);
    EXPECT_EQ(bests.fastestRescue, 10);
}

TEST(PersonalBests, BeatsOnlyByDoingBetter) {
    const LogEntry held = flown(1, Ending::Success, 4.0f, 1300);
    using logbook::Best;
    // One unit more is enough, and the higher speed does not matter when fuel is compared.
    EXPECT_TRUE(logbook::beats(flown(2, Ending::Success, 4.5f, 1301), &held, Best::MostFuel));
    EXPECT_FALSE(logbook::beats(flown(2, Ending::Success, 4.5f, 1300), &held, Best::MostFuel));
    EXPECT_FALSE(logbook::beats(flown(2, Ending::HeavyDamage, 6.0f, 1900), &held, Best::MostFuel));
    EXPECT_TRUE(logbook::beats(flown(2, Ending::HeavyDamage, 3.9f, 10), &held, Best::Softest));
    EXPECT_FALSE(logbook::beats(flown(2, Ending::Success, 4.0f, 10), &held, Best::Softest));
    // A null pointer means that nobody holds the best yet: the first flight that counts takes it,
    // but a crash still does not.
    EXPECT_TRUE(logbook::beats(flown(2, Ending::Success, 4.9f, 1), nullptr, Best::Softest));
    EXPECT_FALSE(logbook::beats(flown(2, Ending::Crash, 11.0f, 2000), nullptr, Best::Softest));
}

}  // namespace
