/*
 * Runs the soundpaint program as a child process and measures the WAV files kept with the game.
 * The fixture gives each test its own temporary folder, which takes the synthesised files and the
 * captured error output. Files are read whole, decoded by sound::readWave and compared as plain
 * integer samples, so the tests judge levels and steps rather than the decoder. One test
 * synthesises anew, three study the shipped files alone, and the last checks refusals by exit
 * status and message.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/sound/cue.h"
#include "app/sound/wave.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing output shows up in the callers'
// size or content checks.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> soundFiles() {
    std::vector<std::string> files(sound::kCueFiles.begin(), sound::kCueFiles.end());
    files.push_back(sound::kEngineFile);
    return files;
}

// The samples of a WAV file, or none with a failure recorded.
std::vector<int> samplesOf(const std::string& bytes, const std::string& name) {
    std::string error;
    const sound::Clip clip =
        sound::readWave(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), error);
    EXPECT_FALSE(clip.empty()) << name << ": " << error;
    std::vector<int> out;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        out.push_back(clip[i]);
    }
    return out;
}

// The arguments go to the shell as they are, so the caller quotes any path. Error output replaces
// what `errors` held, and a child that did not exit normally gives -1, which matches no expected
// status.
int runSoundpaint(const std::string& args, const fs::path& errors) {
    const std::string command =
        "'" JOX_SOUNDPAINT "' " + args + " 2>'" + errors.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Full scale is 0 dB and half of it, 16384, about -6.02 dB. A magnitude of zero gives minus
// infinity, which still compares correctly as quieter than anything.
double dbfs(double magnitude) {
    return 20 * std::log10(magnitude / 32768.0);
}

// The loudest 50 ms of a sound, as the RMS of its samples in dBFS.
double loudest50ms(const std::vector<int>& s) {
    // 50 ms at 48000 Hz.
    const std::size_t window = 2400;
    double best = 0;
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A running sum of squares: each sample enters once and leaves 2400 samples later. The
        // squares are whole numbers small enough for a double to hold their sum exactly, so the
        // subtraction leaves no drift.
        sum += double(s[i]) * s[i];
        if (i >= window) {
            sum -= double(s[i - window]) * s[i - window];
        }
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length, not over silence it does
    // not have.
    return dbfs(std::sqrt(best / double(std::min(window, s.size()))));
}

class Soundpaint : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jox-soundpaint-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so `pattern` is the real folder
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(dir_, ec);
    }
    std::map<std::string, std::vector<int>> shipped() {
        std::map<std::string, std::vector<int>> out;
        for (const std::string& file : soundFiles()) {
            out[file] = samplesOf(readAll(fs::path(JOX_SOUNDS_DIR) / file), file);
        }
        return out;
    }
    fs::path dir_;
};

TEST_F(Soundpaint, SynthesisingAgainGivesBackTheShippedSounds) {
    ASSERT_EQ(runSoundpaint("'" + dir_.string() + "'", dir_ / "errors"), 0)
        << readAll(dir_ / "errors");
    for (const std::string& file : soundFiles()) {
        const std::string made = readAll(dir_ / file);
        const std::string kept = readAll(fs::path(JOX_SOUNDS_DIR) / file);
        // Stops here if the header is incomplete, before the two headers are compared and the
        // samples decoded.
        ASSERT_GE(made.size(), 44u) << file;
        EXPECT_EQ(made.substr(0, 44), kept.substr(0, 44)) << file << ": header";
        const std::vector<int> a = samplesOf(made, file);
        const std::vector<int> b = samplesOf(kept, file);
        ASSERT_EQ(a.size(), b.size()) << file;
        // Another maths library may round a sine the other way: one step, never more.
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            worst = std::max(worst, std::abs(a[i] - b[i]));
        }
        EXPECT_LE(worst, 1) << file;
    }
}

TEST_F(Soundpaint, NothingClipsAndNothingIsLouderThanTheExplosion) {
    const auto sounds = shipped();
    const std::vector<int>& explosion = sounds.at("explosion.wav");
    auto peak = [](const std::vector<int>& s) {
        // Samples are widened to int, so the magnitude of -32768 is representable.
        int p = 0;
        for (int x : s) {
            p = std::max(p, std::abs(x));
        }
        return p;
    };
    // The two bounds below put this peak between roughly 16423 and 29204 out of 32768.
    const double explosionPeak = dbfs(peak(explosion));
    EXPECT_LE(explosionPeak, -1.0);
    EXPECT_GE(explosionPeak, -6.0);  // and it is a bang
    // The explosion is in the map too and is compared with itself, so the limits have to be
    // inclusive.
    for (const auto& [file, s] : sounds) {
        EXPECT_LE(dbfs(peak(s)), explosionPeak) << file;
        EXPECT_LE(loudest50ms(s), loudest50ms(explosion)) << file;
        EXPECT_LE(s.size(), std::size_t(2 * sound::kRate)) << file << " is longer than 2 s";
    }
    // The engine may play for a whole descent: it stays well down.
    EXPECT_LE(dbfs(peak(sounds.at("engine.wav"))), explosionPeak - 10);
}

TEST_F(Soundpaint, OneShotsStartAndEndOnSilence) {
    for (const auto& [file, s] : shipped()) {
        // The engine is a loop and need not touch silence; its ends are held to each other in the
        // next test.
        if (file == sound::kEngineFile) {
            continue;
        }
        ASSERT_FALSE(s.empty()) << file;
        EXPECT_LE(std::abs(s.front()), 1) << file;
        EXPECT_LE(std::abs(s.back()), 1) << file;
    }
}

TEST_F(Soundpaint, TheEngineLoopsWithoutAClick) {
    // Copied, because the map returned by shipped() is gone at the end of this statement.
    const std::vector<int> s = shipped().at(sound::kEngineFile);
    // Also keeps the 480-sample stretches at either end inside the sound and apart from each
    // other.
    ASSERT_GT(s.size(), 1000u);
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    const int seam = std::abs(s.front() - s.back());
    // From its last sample to its first, the loop moves no more than it does anywhere within,
    // and not by much at all.
    EXPECT_LE(seam, largestStep / 2);
    // The average level just before the seam and just after it match.
    auto mean = [&](std::size_t from, std::size_t count) {
        double m = 0;
        for (std::size_t i = 0; i < count; ++i) {
            m += std::abs(s[from + i]);
        }
        return m / double(count);
    };
    // 480 samples are 10 ms. The two ends may differ by up to half the average level of the whole
    // loop.
    EXPECT_NEAR(mean(0, 480), mean(s.size() - 480, 480), 0.5 * mean(0, s.size()));
}

TEST_F(Soundpaint, BadFoldersAreRefused) {
    struct Case {
        std::string args;
        int status;
        const char* message;
    };
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // program runs.
    std::ofstream(dir_ / "plain").put('x');
    const Case cases[] = {
        {"", 2, "usage: jox-soundpaint FOLDER"},
        {"a b", 2, "usage: jox-soundpaint FOLDER"},
        {"-h", 2, "usage: jox-soundpaint FOLDER"},
        {"'" + (dir_ / "missing").string() + "'", 1, "is not a folder"},
        {"'" + (dir_ / "plain").string() + "'", 1, "is not a folder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runSoundpaint(c.args, dir_ / "errors"), c.status) << c.args;
        // The error file is written afresh by each run, so a message found here belongs to this
        // case.
        EXPECT_NE(readAll(dir_ / "errors").find(c.message), std::string::npos) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir_ / "engine.wav"));
}

}  // namespace
