/*
 * Feeds sound::readWave WAV files built in memory, and checks both the clip and the error text it
 * gives back. Good files must yield their exact samples and leave the error empty. Files in
 * another format, cut short or without samples must yield an empty clip and one specific message.
 */
#include <gtest/gtest.h>

#include "app/sound/wave.h"
#include "wavebytes.h"

namespace {

sound::Clip read(const std::string& bytes, std::string& error) {
    return sound::readWave(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                           error);
}

TEST(SoundWave, ReadsMono16BitSamplesInPlace) {
    const std::string bytes = soundtest::waveBytes({0, 1, -1, 32767, -32768});
    // Starts out filled to show that a successful read clears an old error.
    std::string error = "stale";
    const sound::Clip clip = read(bytes, error);
    ASSERT_EQ(clip.frames(), 5u);
    EXPECT_EQ(error, "");
    EXPECT_EQ(clip[1], 1);
    EXPECT_EQ(clip[2], -1);
    EXPECT_EQ(clip[3], 32767);
    EXPECT_EQ(clip[4], -32768);
}

TEST(SoundWave, SkipsChunksItDoesNotKnow) {
    // The sample chunk starts at byte 36, after 12 bytes of RIFF header and 24 of format chunk.
    // The inserted text contains zero bytes, hence its explicit length of 12. A reader that
    // ignored the padding would look for the next chunk one byte early.
    std::string bytes = soundtest::waveBytes({7, 8});
    // A three-byte chunk, padded to four, between the format and the samples.
    bytes.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    std::string error;
    const sound::Clip clip = read(bytes, error);
    ASSERT_EQ(clip.frames(), 2u) << error;
    EXPECT_EQ(clip[1], 8);
}

TEST(SoundWave, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    std::string truncated = soundtest::waveBytes({1, 2, 3});
    // The header still promises six bytes of samples, but only four are left.
    truncated.resize(truncated.size() - 2);
    // A complete header with a data size of zero; its first 36 bytes alone have no data chunk at
    // all.
    std::string noData = soundtest::waveBytes({});
    const Case cases[] = {
        {"empty", "", "not a WAV file"},
        {"text", "hello, this is no sound", "not a WAV file"},
        {"stereo", soundtest::waveBytes({1, 2}, 48000, 2), "not mono 16-bit PCM at 48000 Hz"},
        {"44.1 kHz", soundtest::waveBytes({1}, 44100), "not mono 16-bit PCM at 48000 Hz"},
        {"8-bit", soundtest::waveBytes({1}, 48000, 1, 8), "not mono 16-bit PCM at 48000 Hz"},
        {"float", soundtest::waveBytes({1}, 48000, 1, 16, 3), "not mono 16-bit PCM at 48000 Hz"},
        {"cut short", truncated, "a chunk runs past the end of the file"},
        {"no samples", noData, "no samples"},
        {"no data chunk", noData.substr(0, 36), "no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(read(c.bytes, error).empty()) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

}  // namespace
