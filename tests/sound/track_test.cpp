/*
 * Drives a Track through a Mixer and compares the frames it renders with known sample values. The
 * mixer takes orders; the track notices the change, refuses to extend, and renders again from a
 * moment it kept when replace is called. Frame numbers count along the track, while each output
 * buffer starts at the returned span's `from`. The made-up sounds let a sample value tell where in
 * the loop the engine stands and whether the touchdown is heard over it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/sound/mixer.h"
#include "app/sound/track.h"
#include "wavebytes.h"

namespace {

using sound::Cue;
using sound::Mixer;
using sound::Track;

// The engine a loop of 1000 samples each its own index, so that any jump in its course shows;
// the touchdown a steady 5000 for 300 samples.
class TrackTest : public ::testing::Test {
protected:
    TrackTest() {
        std::vector<std::int16_t> loop;
        for (int i = 0; i < 1000; ++i) {
            loop.push_back(std::int16_t(i));
        }
        // The bytes are kept as members because readWave is given a pointer into them. They are
        // declared before the bank, and so are destroyed after it.
        engineBytes_ = soundtest::waveBytes(loop);
        touchdownBytes_ = soundtest::waveBytes(std::vector<std::int16_t>(300, 5000));
        bank_.engine = clip(engineBytes_);
        bank_.cues[std::size_t(Cue::Touchdown)] = clip(touchdownBytes_);
    }

    static sound::Clip clip(const std::string& bytes) {
        std::string error;
        return sound::readWave(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                               error);
    }
    // Builds a full set of orders each time, so a test changes one thing by applying a new set to
    // the same mixer.
    static sound::Orders engine(bool on, float gain = 1.f) {
        sound::Orders orders;
        orders.engine = on;
        orders.engineGain = gain;
        return orders;
    }
    static sound::Orders engineAndTouchdown() {
        sound::Orders orders = engine(true);
        orders.cues.push_back(Cue::Touchdown);
        return orders;
    }
    // Renders the first `frames` of a track as the mixer's orders now say.
    static std::vector<std::int16_t> first(Track& track, std::size_t frames) {
        // Neither test sound contains -1, so a frame left unwritten stands out.
        std::vector<std::int16_t> out(frames, -1);
        const Track::Span span = track.replace(0, std::int64_t(frames), out.data());
        EXPECT_EQ(span.from, 0);
        EXPECT_EQ(span.frames, frames);
        return out;
    }

    std::string engineBytes_, touchdownBytes_;
    sound::Bank bank_;
};

constexpr std::size_t kStep = Track::kStepFrames;

TEST_F(TrackTest, WithNoChangeTheTrackRendersOnAsTheMixerAlone) {
    // The reference: one mixer rendering 5000 frames in a single call. Below, 1000 frames from
    // replace and 4000 from extend must join into the same samples, with no trace of where the
    // calls met.
    Mixer alone(bank_);
    alone.apply(engine(true, 0.5f));
    std::vector<std::int16_t> expected(5000);
    alone.render(expected.data(), expected.size());

    Mixer mixer(bank_);
    mixer.apply(engine(true, 0.5f));
    Track track(mixer);
    std::vector<std::int16_t> got = first(track, 1000);
    got.resize(5000);
    EXPECT_FALSE(track.changed());
    EXPECT_EQ(track.extend(got.data() + 1000, 4000), 4000u);
    EXPECT_EQ(track.end(), 5000);
    EXPECT_EQ(got, expected);
}

TEST_F(TrackTest, AChangeStopsTheExtensionAndIsRenderedFromAKeptMoment) {
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    Track track(mixer);
    const std::vector<std::int16_t> before = first(track, 3000);
    ASSERT_EQ(before[2000], 2000 % 1000) << "the loop at full loudness";

    mixer.apply(engineAndTouchdown());
    EXPECT_TRUE(track.changed());
    std::vector<std::int16_t> more(500, -1);
    // Extending would put the new orders after frames that hold the old ones, so the track gives
    // nothing and its end stays at 3000 until replace is called.
    EXPECT_EQ(track.extend(more.data(), more.size()), 0u) << "nothing rendered at the end";
    EXPECT_EQ(track.end(), 3000);

    // From the first kept moment at or after frame 1001, the engine goes on from exactly where
    // it stood and the touchdown starts with it.
    std::vector<std::int16_t> after(3000, -1);
    // The buffer has room for the longest answer, 2999 frames from 1001 to 4000. Its first element
    // is frame span.from, not frame 1001.
    const Track::Span span = track.replace(1001, 4000, after.data());
    EXPECT_GE(span.from, 1001);
    EXPECT_LT(span.from, 1001 + std::int64_t(kStep));
    EXPECT_EQ(span.frames, std::size_t(4000 - span.from));
    EXPECT_EQ(track.end(), 4000);
    EXPECT_FALSE(track.changed());
    for (std::size_t i = 0; i < 300; ++i) {
        // The two sounds simply add: the loop stays below 1000, so the sum stays below 6000 and
        // cannot reach the 16-bit limit. Taking off 5000 must leave the engine just as it was
        // first rendered at the same frame.
        ASSERT_EQ(after[i] - 5000, before[std::size_t(span.from) + i]) << i;
    }
    EXPECT_EQ(after[300], before[std::size_t(span.from) + 300]) << "the touchdown ended";
}

TEST_F(TrackTest, TheEngineStoppedInAReplacementFadesFromWhereItWas) {
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    Track track(mixer);
    const std::vector<std::int16_t> before = first(track, 2000);
    mixer.apply(engine(false));
    std::vector<std::int16_t> after(2000, -1);
    const Track::Span span = track.replace(1500, 3000, after.data());
    // The last sample still heard from the old rendering, which the new one has to join.
    const int last = before[std::size_t(span.from) - 1];
    // The loop stays below 1000, so one step of the fade is at most about 1000 / kRampFrames; the
    // 2 leaves room for the loop's own step of one and for rounding.
    EXPECT_LE(std::abs(after[0] - last), 1000 / int(Mixer::kRampFrames) + 2)
        << "no jump where the replacement starts";
    EXPECT_EQ(after[Mixer::kRampFrames], 0);
    ASSERT_TRUE(track.quietFrom().has_value());
    EXPECT_GE(*track.quietFrom(), span.from + std::int64_t(Mixer::kRampFrames));
    // The quiet is known only to within one step, so it may be reported up to kStep frames after
    // the fade has ended.
    EXPECT_LE(*track.quietFrom(), span.from + std::int64_t(Mixer::kRampFrames + kStep));
}

TEST_F(TrackTest, QuietOnlyOnceEverySoundHasEndedOrIsHeld) {
    Mixer mixer(bank_);
    Track track(mixer);
    first(track, 1000);
    ASSERT_TRUE(track.quietFrom().has_value()) << "nothing ordered, nothing heard";
    EXPECT_LE(*track.quietFrom(), std::int64_t(kStep));

    sound::Orders touchdown;
    touchdown.cues.push_back(Cue::Touchdown);
    mixer.apply(touchdown);
    // Scratch space: only quietFrom matters here, and each replace writes over the last one's
    // frames.
    std::vector<std::int16_t> out(4000);
    track.replace(1000, 2000, out.data());
    ASSERT_TRUE(track.quietFrom().has_value());
    // The touchdown starts at frame 1000 and lasts 300 frames, so quiet before 1300 would cut it
    // off.
    EXPECT_GE(*track.quietFrom(), 1000 + 300) << "not before the touchdown has ended";

    mixer.apply(engine(true));
    track.replace(2000, 3000, out.data());
    EXPECT_FALSE(track.quietFrom().has_value()) << "the engine sounds";
    mixer.setPaused(true);
    track.replace(3000, 4000, out.data());
    ASSERT_TRUE(track.quietFrom().has_value()) << "held by the pause";
    // A pause fades the engine rather than cutting it, so quiet cannot begin before the ramp has
    // run.
    EXPECT_GE(*track.quietFrom(), 3000 + std::int64_t(Mixer::kRampFrames));
    mixer.setPaused(false);
    mixer.setMuted(true);
    track.replace(4000, 5000, out.data());
    ASSERT_TRUE(track.quietFrom().has_value()) << "the engine runs on unheard";
}

TEST_F(TrackTest, BeyondWhatWasRenderedTheSoundsGoOnFromWhereTheyStood) {
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    Track track(mixer);
    const std::vector<std::int16_t> before = first(track, 1000);
    mixer.apply(engine(true, 0.5f));
    std::vector<std::int16_t> after(1000, -1);
    // Only 1000 frames exist, so there is no kept moment at 1500 to go back to. The span therefore
    // starts exactly where asked.
    const Track::Span span = track.replace(1500, 2500, after.data());
    EXPECT_EQ(span.from, 1500) << "a hole of silence, then the sound";
    EXPECT_EQ(span.frames, 1000u);
    // The loop goes on at sample 1000 of its course, not 1500: the hole was never rendered.
    EXPECT_EQ(after[0], 0);
    // Twice the ramp length in, the change of gain is over and the loop's sample equals its index,
    // so half of that index is expected.
    EXPECT_EQ(after[Mixer::kRampFrames * 2], int(Mixer::kRampFrames * 2) / 2);
}

TEST_F(TrackTest, MomentsLongPastAreForgotten) {
    Mixer mixer(bank_);
    mixer.apply(engine(true));
    Track track(mixer);
    const std::int64_t length = 3 * sound::kRate;
    std::vector<std::int16_t> out(static_cast<std::size_t>(length));
    first(track, std::size_t(length));
    mixer.apply(engine(false));
    // Asks for everything from frame 0, and gets only what the track can still go back to.
    const Track::Span span = track.replace(0, length + 100, out.data());
    // Kept moments lie up to a step apart, so the oldest may be a little earlier than this frame,
    // but not later.
    const std::int64_t kept = length - std::int64_t(Track::kKeptFrames);
    EXPECT_GE(span.from, kept - std::int64_t(kStep));
    EXPECT_LE(span.from, kept);
}

}  // namespace
