/*
 * Checks the mixer by exact sample values: each test gives it orders, renders a number of frames
 * and compares the output with a sum worked out from the clips. The fixture builds those clips as
 * WAV bytes in memory and reads them into a bank, from which each test makes its own mixer.
 * Rendering is what moves time on, so the frames rendered between two orders decide how far a fade
 * or a clip has come. The later tests cover the change counter, rendering again from a saved
 * playhead, and when the mixer reports itself quiet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/sound/mixer.h"
#include "app/sound/score.h"
#include "wavebytes.h"

namespace {

using sound::Cue;
using sound::Mixer;

// A bank of clips whose every sample says which clip and which sample it is: the engine a
// steady 1000, the touchdown 100 + its index for 1000 samples, the crunch 20000.
class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        engineBytes_ = soundtest::waveBytes(std::vector<std::int16_t>(50, 1000));
        std::vector<std::int16_t> ramp;
        // Touchdown sample i is 100 + i, so an output value tells the position in the clip: 350
        // means sample 250. Starting at 100 keeps the first sample apart from silence.
        for (int i = 0; i < 1000; ++i) {
            ramp.push_back(std::int16_t(100 + i));
        }
        touchdownBytes_ = soundtest::waveBytes(ramp);
        crunchBytes_ = soundtest::waveBytes(std::vector<std::int16_t>(2000, 20000));
        std::string error;
        bank_.engine = clip(engineBytes_);
        bank_.cues[std::size_t(Cue::Touchdown)] = clip(touchdownBytes_);
        bank_.cues[std::size_t(Cue::Crunch)] = clip(crunchBytes_);
    }

    static sound::Clip clip(const std::string& bytes) {
        std::string error;
        return sound::readWave(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                               error);
    }

    std::vector<std::int16_t> render(Mixer& mixer, std::size_t frames) {
        // Filled with -1, so that a frame the mixer leaves unwritten does not pass for silence.
        std::vector<std::int16_t> out(frames, -1);
        mixer.render(out.data(), frames);
        return out;
    }

    static sound::Orders engine(bool on, float gain = 1.f) {
        sound::Orders orders;
        orders.engine = on;
        orders.engineGain = gain;
        return orders;
    }

    static sound::Orders withCue(sound::Orders orders, Cue c) {
        orders.cues.push_back(c);
        return orders;
    }

    static sound::Orders cue(Cue c) {
        sound::Orders orders;
        orders.cues.push_back(c);
        return orders;
    }

    // Declared before the bank, so the bytes are destroyed after the clips read from them.
    std::string engineBytes_, touchdownBytes_, crunchBytes_;
    sound::Bank bank_;
};

constexpr std::size_t kRamp = Mixer::kRampFrames;

TEST_F(MixerTest, TheEngineRampsInAndOutWithoutAJump) {
    Mixer mixer(bank_);
    EXPECT_EQ(render(mixer, 100), std::vector<std::int16_t>(100, 0));
    mixer.apply(engine(true));
    const std::vector<std::int16_t> rising = render(mixer, 2 * kRamp);
    for (std::size_t i = 1; i < rising.size(); ++i) {
        // A straight ramp from 0 to 1000 over kRamp frames climbs 1000 / kRamp a frame; the extra
        // 1 allows for rounding.
        EXPECT_LE(rising[i] - rising[i - 1], 1000 / int(kRamp) + 1) << i;
    }
    EXPECT_EQ(rising.back(), 1000);
    mixer.apply(engine(false));
    const std::vector<std::int16_t> falling = render(mixer, 2 * kRamp);
    // The first frame after the order is still close to 1000: the engine fades rather than being
    // cut off. By frame kRamp it must have reached zero.
    EXPECT_GT(falling[0], 900);
    EXPECT_EQ(falling[kRamp], 0);
    EXPECT_EQ(falling.back(), 0);
}

TEST_F(MixerTest, TheEngineLoopsAtItsGain) {
    Mixer mixer(bank_);
    mixer.apply(engine(true, 0.1f));
    const std::vector<std::int16_t> out = render(mixer, 500);
    // Frame 50 is the first of the loop's second turn, and the gain must be reached by then: 1000
    // * 0.1 = 100.
    EXPECT_EQ(out[50], 100);
    EXPECT_EQ(out.back(), 100);  // ten turns of the fifty-sample loop
}

TEST_F(MixerTest, ACuePlaysOnceFromItsStart) {
    Mixer mixer(bank_);
    mixer.apply(cue(Cue::Touchdown));
    const std::vector<std::int16_t> out = render(mixer, 1100);
    // Cues have no fade-in: frame 0 is already the clip's first sample at full value, 100, and
    // frame 999 is its last, 1099.
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(out[i], 100 + int(i)) << i;
    }
    EXPECT_EQ(out[1000], 0);
    EXPECT_EQ(out.back(), 0);
}

TEST_F(MixerTest, ASoundThatDidNotLoadStaysSilent) {
    // Emptied before the mixer is made from the bank.
    bank_.engine = {};
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    mixer.apply(cue(Cue::Explosion));  // never loaded in this bank
    EXPECT_EQ(render(mixer, 300), std::vector<std::int16_t>(300, 0));
}

TEST_F(MixerTest, SoundsAddUpAndClampAtFullScale) {
    Mixer mixer(bank_);
    // The same cue twice gives two sounds at once, not a restart: 20000 + 20000 = 40000, which has
    // to stop at 32767 instead of wrapping to a negative sample.
    mixer.apply(cue(Cue::Crunch));
    mixer.apply(cue(Cue::Crunch));
    const std::vector<std::int16_t> out = render(mixer, 10);
    EXPECT_EQ(out[0], 32767);
}

TEST_F(MixerTest, PauseHoldsEverySoundWhereItIs) {
    Mixer mixer(bank_);
    mixer.apply(cue(Cue::Touchdown));
    render(mixer, 100);
    mixer.setPaused(true);
    // The 1000 frames after the fade are as long as the whole touchdown, so a clip that ran on
    // while paused would be over by the time it is resumed.
    const std::vector<std::int16_t> fading = render(mixer, kRamp + 1000);
    EXPECT_GT(fading[0], 0);
    for (std::size_t i = kRamp; i < fading.size(); ++i) {
        ASSERT_EQ(fading[i], 0) << i;
    }
    mixer.setPaused(false);
    const std::vector<std::int16_t> resumed = render(mixer, 400);
    // The fade-out took about kRamp samples of the clip; after the fade-in it goes on from
    // there, neither starting again nor skipping the time it was held.
    EXPECT_NEAR(resumed[kRamp], 100 + 100 + 2 * int(kRamp), 2);
    // One frame moves the clip on by one sample at full gain; a fade still under way would change
    // the step.
    EXPECT_EQ(resumed[kRamp + 1] - resumed[kRamp], 1);
}

TEST_F(MixerTest, MuteSilencesWhileTheSoundsRunOn) {
    Mixer mixer(bank_);
    // Muted before anything has been rendered, so there is no fade to wait for and all 300 frames
    // must be zero.
    mixer.setMuted(true);
    mixer.apply(cue(Cue::Touchdown));
    mixer.apply(engine(true));
    EXPECT_EQ(render(mixer, 300), std::vector<std::int16_t>(300, 0));
    mixer.setMuted(false);
    const std::vector<std::int16_t> out = render(mixer, 2 * kRamp);
    // The touchdown went on unheard: sample 300 + kRamp of it, above the engine.
    EXPECT_NEAR(out[kRamp], 100 + 300 + int(kRamp) + 1000, 2);
}

TEST_F(MixerTest, OnlyOrdersThatChangeWhatIsHeardCount) {
    Mixer mixer(bank_);
    EXPECT_EQ(mixer.changes(), 0u);
    struct Step {
        const char* what;
        std::function<bool()> order;
        bool changes;
    };
    // The steps share one mixer, and each is judged against the state the earlier ones left, so
    // their order matters. The cue steps repeat the engine at gain 1, which leaves the cue as the
    // one thing that differs from the step before.
    const std::vector<Step> steps = {
        {"the engine on", [&] { return mixer.apply(engine(true, 0.5f)); }, true},
        {"the same again", [&] { return mixer.apply(engine(true, 0.5f)); }, false},
        {"louder", [&] { return mixer.apply(engine(true, 1.f)); }, true},
        {"a cue", [&] { return mixer.apply(withCue(engine(true), Cue::Touchdown)); }, true},
        {"a cue that did not load",
         [&] { return mixer.apply(withCue(engine(true), Cue::Explosion)); }, false},
        {"the engine off", [&] { return mixer.apply(engine(false)); }, true},
        {"paused", [&] { return mixer.setPaused(true); }, true},
        {"paused again", [&] { return mixer.setPaused(true); }, false},
        {"muted", [&] { return mixer.setMuted(true); }, true},
        {"muted again", [&] { return mixer.setMuted(true); }, false},
    };
    std::uint64_t count = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(step.order(), step.changes) << step.what;
        count += step.changes ? 1 : 0;
        // The counter goes up by exactly one for an order that returns true and stays put for one
        // that returns false.
        EXPECT_EQ(mixer.changes(), count) << step.what;
    }
}

TEST_F(MixerTest, RenderingOnStopsAtAChangeAndGoesBackToAnEarlierMoment) {
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    std::vector<std::int16_t> out(600, -1);
    // Read after the engine order; any order that changes something later makes this number stale,
    // and renderUnchanged() then refuses.
    const std::uint64_t seen = mixer.changes();
    ASSERT_TRUE(mixer.renderUnchanged(out.data(), 300, seen));
    // Taken between the two halves: frames 300 to 599 are rendered ahead and given up when the
    // touchdown arrives.
    const Mixer::Playhead at300 = mixer.playhead();
    ASSERT_TRUE(mixer.renderUnchanged(out.data() + 300, 300, seen));
    // The ramp is over before the saved moment, so the sums below can be exact.
    EXPECT_EQ(out[299], 1000);
    mixer.apply(withCue(engine(true), Cue::Touchdown));
    EXPECT_FALSE(mixer.renderUnchanged(out.data(), 300, seen));
    EXPECT_FALSE(mixer.quiet()) << "a cue waits to start";
    // Back at sample 300, the touchdown starts there over the engine at full loudness.
    std::vector<std::int16_t> again(10, -1);
    EXPECT_EQ(mixer.renderFrom(at300, again.data(), again.size()), mixer.changes());
    EXPECT_EQ(again[0], 1000 + 100);
    EXPECT_EQ(again[9], 1000 + 109);
}

TEST_F(MixerTest, QuietWhenNothingSoundsOrAllIsHeld) {
    Mixer mixer(bank_);
    EXPECT_TRUE(mixer.quiet());
    mixer.apply(engine(true));
    EXPECT_FALSE(mixer.quiet());
    render(mixer, 2 * kRamp);
    mixer.apply(engine(false));
    // Ten frames short of the full fade; the next 20 carry it ten frames past the end.
    render(mixer, kRamp - 10);
    EXPECT_FALSE(mixer.quiet()) << "still fading";
    render(mixer, 20);
    EXPECT_TRUE(mixer.quiet());
    mixer.apply(cue(Cue::Touchdown));
    render(mixer, 10);
    mixer.setPaused(true);
    render(mixer, kRamp + 1);
    EXPECT_TRUE(mixer.quiet()) << "held";
    mixer.setPaused(false);
    mixer.setMuted(true);
    // About 10 + 2 * kRamp samples of the touchdown are used up here, counting the fade before the
    // hold. The 1000 frames that follow take it past its end whatever that count is.
    render(mixer, kRamp);
    EXPECT_FALSE(mixer.quiet()) << "the muted touchdown runs on unheard";
    render(mixer, 1000);
    EXPECT_TRUE(mixer.quiet());
}

}  // namespace
