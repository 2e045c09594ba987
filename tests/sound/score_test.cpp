#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/sound/score.h"
#include "flightrun.h"

namespace {

using flight::Ending;
using sound::Cue;
using soundtest::Move;

// Every cue a flight gives rise to, with the tick count (handler calls) at which it came.
struct Heard {
    std::vector<std::pair<int, Cue>> cues;
    std::vector<int> engineChanges;  // the calls on which the engine order flipped
};

Heard listen(const std::vector<Move>& moves, flight::Flight& flight) {
    flight.FormCreate();
    sound::Score score;
    Heard heard;
    bool engine = false;
    int call = 0;
    soundtest::play(flight, moves, [&](const flight::Events& step) {
        const sound::Orders orders = score.follow(flight.board(), step);
        for (Cue cue : orders.cues) {
            heard.cues.emplace_back(call, cue);
        }
        if (orders.engine != engine) {
            heard.engineChanges.push_back(call);
            engine = orders.engine;
        }
        // The rumble plays exactly while the flame shows over a craft in flight.
        const flight::Board& b = flight.board();
        EXPECT_EQ(orders.engine, b.flam1Visible && (b.timer1 || b.timer4)) << "call " << call;
        ++call;
    });
    return heard;
}

TEST(SoundScore, EngineGainFollowsTheSliderFromHissToFullThrust) {
    EXPECT_FLOAT_EQ(sound::engineGain(0), 1.f);
    EXPECT_NEAR(20 * std::log10(sound::engineGain(10)), -20.f, 1e-4);
    for (int s = 1; s <= 10; ++s) {
        EXPECT_LT(sound::engineGain(s), sound::engineGain(s - 1)) << s;
    }
}

TEST(SoundScore, EachEndingHasItsSound) {
    const std::map<Ending, Cue> expected = {
        {Ending::Success, Cue::Touchdown},  {Ending::BackAlready, Cue::Touchdown},
        {Ending::HeavyDamage, Cue::Crunch}, {Ending::TakeoffDamage, Cue::Crunch},
        {Ending::Crash, Cue::Explosion},    {Ending::TakeoffCrash, Cue::Explosion},
        {Ending::Rescue, Cue::Chime}};
    for (const auto& [ending, cue] : expected) {
        flight::Board board;
        board.ending = ending;
        flight::Events step;
        step.written = flight::kRapport;
        sound::Score score;
        EXPECT_EQ(score.follow(board, step).cues, std::vector<Cue>{cue}) << int(ending);
        // The report standing from an earlier step plays nothing again.
        step.written = flight::kLabel1;
        EXPECT_TRUE(score.follow(board, step).cues.empty()) << int(ending);
    }
    EXPECT_FALSE(sound::cueFor(Ending::None));
}

TEST(SoundScore, FreeFallCrashesWithOneExplosionAtTheReport) {
    flight::Flight flight;
    const Heard heard = listen({{Move::Run, 3000}}, flight);
    ASSERT_EQ(flight.board().ending, Ending::Crash);
    ASSERT_EQ(heard.cues.size(), 1u);
    EXPECT_EQ(heard.cues[0].second, Cue::Explosion);
    EXPECT_TRUE(heard.engineChanges.empty());
}

TEST(SoundScore, TheEngineStartsAndStopsWithTheFlame) {
    flight::Flight flight;
    const Heard heard = listen(
        {{Move::Run, 10}, {Move::EngineOn}, {Move::Run, 20}, {Move::EngineOff}, {Move::Run, 5}},
        flight);
    // The press is call 10; the flame shows on the next tick and goes on the tick after the
    // release (call 31).
    EXPECT_EQ(heard.engineChanges, (std::vector<int>{11, 32}));
}

TEST(SoundScore, AnEmptyTankSputtersOnceWithTheEngineOn) {
    flight::Flight flight;
    const Heard heard = listen({{Move::Slider, 0}, {Move::EngineOn}, {Move::Run, 400}}, flight);
    ASSERT_EQ(flight.board().fuel, 0);
    std::vector<Cue> sputters;
    for (const auto& [call, cue] : heard.cues) {
        if (cue == Cue::Sputter) {
            sputters.push_back(cue);
            // 2000 units at 10 a tick: the 200th tick, after the slider and the press.
            EXPECT_EQ(call, 201);
        }
    }
    EXPECT_EQ(sputters.size(), 1u);
    // The flame goes out on the tick that empties the tank, and the rumble with it.
    EXPECT_EQ(heard.engineChanges, (std::vector<int>{2, 201}));
}

TEST(SoundScore, ALandingAndAClimbToRescueSoundInTheirOrder) {
    flight::Flight flight;
    const Heard heard = listen(soundtest::landingAndRescue(), flight);
    ASSERT_EQ(flight.board().ending, Ending::Rescue);
    std::vector<Cue> cues;
    for (const auto& entry : heard.cues) {
        cues.push_back(entry.second);
    }
    EXPECT_EQ(cues, (std::vector<Cue>{Cue::Touchdown, Cue::Liftoff, Cue::Chime}));
    // The engine's rumble: the braking burn, then the climb, which ends at the rescue though
    // the flame is still drawn.
    EXPECT_EQ(heard.engineChanges.size(), 4u);
}

}  // namespace
