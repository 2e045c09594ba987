#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/sound/gamesound.h"
#include "flight/flight.h"
#include "pulseserver.h"

namespace {

// The game's own sounds, and its sound module as the build made it.
const QString kSounds = QStringLiteral(":/sounds");
const QString kModule = QStringLiteral(JOX_SOUND_MODULE_FILE);

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::microseconds(15625);
constexpr long kTickFrames = 750;  // one tick at 48 kHz
constexpr long kRate = 48000;

// A stretch of the recording where something sounds, in samples.
struct Span {
    long begin;
    long end;  // one past the last sound
    int peak;
};

// The stretches of sound, parted by at least 20 ms of digital silence.
std::vector<Span> spansOf(const std::vector<short>& s) {
    std::vector<Span> spans;
    const long gap = kRate / 50;
    long lastSound = -gap - 1;
    for (long i = 0; i < long(s.size()); ++i) {
        if (s[std::size_t(i)] == 0) {
            continue;
        }
        if (i - lastSound > gap) {
            spans.push_back({i, i + 1, 0});
        }
        spans.back().end = i + 1;
        spans.back().peak = std::max(spans.back().peak, std::abs(int(s[std::size_t(i)])));
        lastSound = i;
    }
    return spans;
}

long framesBetween(Clock::time_point a, Clock::time_point b) {
    return long(std::chrono::duration_cast<std::chrono::microseconds>(b - a).count() * kRate /
                1000000);
}

// Drives the flight's handlers through the sound module, tick by tick in real time (the
// sound server plays in real time), noting when the handlers that matter ran.
class Pilot {
public:
    explicit Pilot(sound::GameSound& sound) : sound_(sound) {
        follow(flight_.FormCreate());
        follow(flight_.moveSlider(0));
        next_ = Clock::now();
    }

    // One tick at its time; the time it ran.
    Clock::time_point tick() {
        next_ += kTick;
        std::this_thread::sleep_until(next_);
        const flight::Events& step =
            flight_.board().timer4 ? flight_.Timer4Timer() : flight_.Timer1Timer();
        return follow(step);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            tick();
        }
    }
    Clock::time_point engine(bool down) { return follow(flight_.setEngine(down)); }
    Clock::time_point slider(int position) { return follow(flight_.moveSlider(position)); }
    // Runs the ticks that only bring the crash nearer at once, nothing sounding during them,
    // up to some way above the ground.
    void fallUntilTheGround() {
        while (flight_.board().joxTop < 400 - 60 && flight_.board().timer1) {
            follow(flight_.Timer1Timer());
        }
        resync();
    }
    // The next tick comes a tick from now.
    void resync() { next_ = Clock::now(); }
    const flight::Board& board() const { return flight_.board(); }
    // The longest a call of the sound module took.
    std::chrono::microseconds slowest() const { return slowest_; }

private:
    Clock::time_point follow(const flight::Events& step) {
        const Clock::time_point at = Clock::now();
        sound_.follow(flight_.board(), step);
        slowest_ = std::max(
            slowest_, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - at));
        return at;
    }

    sound::GameSound& sound_;
    flight::Flight flight_;
    Clock::time_point next_;
    std::chrono::microseconds slowest_{0};
};

// Qt keeps one connection to the sound server for the whole process: each of these tests runs
// in a process of its own, as ctest runs them, with a server of its own.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString why;
        if (!server_.start(why)) {
            GTEST_SKIP() << why.toStdString();
        }
    }

    // Waits, in real time, until the game's stream is on the server.
    bool streamUp() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (server_.client("pactl", {"list", "sink-inputs"}).contains("application.name")) {
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    soundtest::PulseServer server_;
};

// What a flight played, as recorded, and when its handlers ran.
struct Take {
    std::vector<Span> spans;
    std::vector<Clock::time_point> marks;  // flame on, flame off, flame on, flame off, crash
    long frames(int from, int to) const { return framesBetween(marks[from], marks[to]); }
};

constexpr long kTolerance = 2 * kTickFrames;

// Two bursts of the engine at full thrust, half a second and a second long with half a second
// between them, then the free fall to the crash.
Take flyAndCrash(soundtest::PulseServer& server, Pilot& pilot) {
    Take take;
    QString why;
    EXPECT_TRUE(server.startRecording(why)) << why.toStdString();
    pilot.ticks(10);
    for (int burst : {32, 64}) {
        pilot.engine(true);
        take.marks.push_back(pilot.tick());  // the flame shows
        pilot.ticks(burst - 1);
        pilot.engine(false);
        take.marks.push_back(pilot.tick());  // the flame goes
        pilot.ticks(31);
    }
    pilot.fallUntilTheGround();
    while (pilot.board().timer1) {
        take.marks.push_back(pilot.tick());
    }
    take.marks.erase(take.marks.begin() + 4, take.marks.end() - 1);
    EXPECT_EQ(pilot.board().ending, flight::Ending::Crash);
    std::this_thread::sleep_for(std::chrono::milliseconds(2300));
    take.spans = spansOf(server.stopRecording());
    return take;
}

double dbfs(int peak) {
    return 20 * std::log10(peak / 32768.0);
}

TEST_F(ServerTest, TheStreamBearsTheGamesNameAndIcon) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    const QString inputs = server_.client("pactl", {"list", "sink-inputs"});
    EXPECT_TRUE(inputs.contains("application.name = \"JOX\"")) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains("application.icon_name = \"org.example.jox\""));
    EXPECT_EQ(inputs.count("Sink Input #"), 1) << "one stream for every sound";
}

TEST_F(ServerTest, TheEngineAndTheCrashSoundOnTheirTicks) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    Pilot pilot(sound);
    const Take take = flyAndCrash(server_, pilot);
    ASSERT_EQ(take.spans.size(), 3u);
    const Span& first = take.spans[0];
    const Span& second = take.spans[1];
    const Span& crash = take.spans[2];
    // Every position is measured from the first burst's start: the rumble starts and stops
    // within two ticks of the flame, and the explosion follows the crash report as closely.
    EXPECT_NEAR(first.end - first.begin, take.frames(0, 1), kTolerance);
    EXPECT_NEAR(second.begin - first.begin, take.frames(0, 2), kTolerance);
    EXPECT_NEAR(second.end - first.begin, take.frames(0, 3), kTolerance);
    EXPECT_NEAR(crash.begin - first.begin, take.frames(0, 4), kTolerance);
    // The engine at full thrust and the explosion at their levels; the explosion whole.
    EXPECT_NEAR(dbfs(first.peak), -14, 1);
    EXPECT_NEAR(dbfs(crash.peak), -3, 0.5);
    EXPECT_NEAR(crash.end - crash.begin, 2 * kRate, kRate / 20);
    EXPECT_LT(pilot.slowest(), std::chrono::milliseconds(5));
}

TEST_F(ServerTest, MutedTheFlightIsSilent) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    sound.setMuted(true);
    EXPECT_TRUE(sound.muted());
    Pilot pilot(sound);
    const Take take = flyAndCrash(server_, pilot);
    EXPECT_TRUE(take.spans.empty()) << take.spans.size() << " sounds heard";
}

TEST_F(ServerTest, APausedFlightIsSilentAndTheEngineResumesWithIt) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    QString why;
    ASSERT_TRUE(server_.startRecording(why)) << why.toStdString();
    Pilot pilot(sound);
    pilot.ticks(10);
    pilot.engine(true);
    const Clock::time_point on = pilot.tick();
    pilot.ticks(20);
    const Clock::time_point paused = Clock::now();
    sound.setPaused(true);
    std::this_thread::sleep_for(40 * kTick);
    const Clock::time_point resumed = Clock::now();
    sound.setPaused(false);
    pilot.resync();
    pilot.ticks(20);
    pilot.engine(false);
    const Clock::time_point off = pilot.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<Span> spans = spansOf(server_.stopRecording());
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].end - spans[0].begin, framesBetween(on, paused), kTolerance);
    EXPECT_NEAR(spans[1].begin - spans[0].begin, framesBetween(on, resumed), kTolerance);
    EXPECT_NEAR(spans[1].end - spans[0].begin, framesBetween(on, off), kTolerance);
}

// The loudest sample of the recording from `from` to `to`.
int peakBetween(const std::vector<short>& s, long from, long to) {
    int peak = 0;
    for (long i = std::max(0L, from); i < std::min(to, long(s.size())); ++i) {
        peak = std::max(peak, std::abs(int(s[std::size_t(i)])));
    }
    return peak;
}

TEST_F(ServerTest, TheRumbleFollowsTheThrustAtOnce) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    QString why;
    ASSERT_TRUE(server_.startRecording(why)) << why.toStdString();
    Pilot pilot(sound);
    pilot.ticks(10);
    pilot.engine(true);
    const Clock::time_point on = pilot.tick();
    pilot.ticks(40);
    const Clock::time_point low = pilot.slider(10);
    pilot.ticks(40);
    const Clock::time_point off = pilot.engine(false);
    pilot.ticks(30);
    const std::vector<short> samples = server_.stopRecording();
    const std::vector<Span> spans = spansOf(samples);
    ASSERT_EQ(spans.size(), 1u);
    const long begin = spans[0].begin;
    const long lowAt = begin + framesBetween(on, low);
    const long offAt = begin + framesBetween(on, off);
    EXPECT_NEAR(spans[0].end, offAt, kTolerance);
    // Full thrust up to two ticks before the slider moved, the faint hiss from two ticks after.
    EXPECT_NEAR(dbfs(peakBetween(samples, begin, lowAt - kTolerance)), -14, 1);
    EXPECT_NEAR(dbfs(peakBetween(samples, lowAt + kTolerance, offAt - kTolerance)), -34, 1.5);
}

// While nothing sounds the stream is corked, and the next sound plays at once all the same.
TEST_F(ServerTest, TheStreamIsCorkedWhileNothingSounds) {
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    auto corked = [this] {
        return server_.client("pactl", {"list", "sink-inputs"}).contains("Corked: yes");
    };
    EXPECT_TRUE(corked()) << "nothing has sounded yet";
    QString why;
    ASSERT_TRUE(server_.startRecording(why)) << why.toStdString();
    Pilot pilot(sound);
    pilot.ticks(10);
    pilot.engine(true);
    const Clock::time_point on = pilot.tick();
    pilot.ticks(20);
    EXPECT_FALSE(corked()) << "the rumble plays";
    pilot.resync();
    pilot.ticks(10);
    pilot.engine(false);
    const Clock::time_point off = pilot.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(corked()) << "the rumble has ended";
    pilot.resync();
    pilot.engine(true);
    const Clock::time_point again = pilot.tick();
    pilot.ticks(20);
    EXPECT_FALSE(corked());
    pilot.engine(false);
    const Clock::time_point end = pilot.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<Span> spans = spansOf(server_.stopRecording());
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].end - spans[0].begin, framesBetween(on, off), kTolerance);
    EXPECT_NEAR(spans[1].begin - spans[0].begin, framesBetween(on, again), kTolerance);
    EXPECT_NEAR(spans[1].end - spans[0].begin, framesBetween(on, end), kTolerance);
}

TEST_F(ServerTest, ASoundThatFailsToLoadIsSaidOnceAndTheOthersPlay) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* file : sound::kCueFiles) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/") + file, folder.filePath(file)));
    }
    QFile broken(folder.filePath(sound::kEngineFile));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF not really");
    broken.close();

    testing::internal::CaptureStderr();
    sound::GameSound sound(folder.path(), kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    Pilot pilot(sound);
    const Take take = flyAndCrash(server_, pilot);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QString::fromStdString(said).count("jox: "), 1) << said;
    EXPECT_NE(said.find("engine.wav (not a WAV file)"), std::string::npos) << said;
    // No rumble, but the explosion.
    ASSERT_EQ(take.spans.size(), 1u);
    EXPECT_NEAR(dbfs(take.spans[0].peak), -3, 0.5);
}

// Without its sound module the game flies on in silence, and says so once.
TEST(SoundModule, AMissingModuleIsSaidOnceAndTheFlightGoesOn) {
    testing::internal::CaptureStderr();
    sound::GameSound sound(kSounds, QStringLiteral("/nonexistent/jox-soundout.so"));
    Pilot pilot(sound);
    pilot.engine(true);
    pilot.ticks(4);
    pilot.engine(false);
    pilot.ticks(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QString::fromStdString(said).count("jox: "), 1) << said;
    EXPECT_NE(said.find("cannot load the sound module"), std::string::npos) << said;
    EXPECT_TRUE(pilot.board().timer1) << "the descent goes on";
}

TEST_F(ServerTest, AServerThatGoesAwayLeavesTheFlightGoingOn) {
    testing::internal::CaptureStderr();
    sound::GameSound sound(kSounds, kModule);
    sound.open();
    ASSERT_TRUE(streamUp());
    Pilot pilot(sound);
    pilot.engine(true);
    pilot.ticks(20);
    server_.kill();
    pilot.ticks(60);
    pilot.engine(false);
    pilot.ticks(60);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QString::fromStdString(said).count("jox: "), 1) << said;
    EXPECT_LT(pilot.slowest(), std::chrono::milliseconds(5));
}

TEST(SoundWithoutServer, TheGamePlaysOnSilentlyAndSaysSoOnce) {
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath("none")).toLocal8Bit());
    testing::internal::CaptureStderr();
    {
        sound::GameSound sound(kSounds, kModule);
        sound.open();
        Pilot pilot(sound);
        pilot.engine(true);
        pilot.ticks(100);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_LT(pilot.slowest(), std::chrono::milliseconds(5));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QString::fromStdString(said).count("jox: "), 1) << said;
    EXPECT_NE(said.find("jox: no sound device"), std::string::npos) << said;
}

TEST(SoundWithoutServer, NothingOpensBeforeTheFirstSound) {
    sound::GameSound sound(kSounds, kModule);
    flight::Flight flight;
    sound.follow(flight.board(), flight.FormCreate());
    for (int i = 0; i < 10; ++i) {
        sound.follow(flight.board(), flight.Timer1Timer());
    }
    EXPECT_FALSE(sound.isOpen());
    sound.setMuted(true);
    sound.follow(flight.board(), flight.setEngine(true));
    sound.follow(flight.board(), flight.Timer1Timer());
    EXPECT_FALSE(sound.isOpen()) << "a muted game opens no stream";
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath("none")).toLocal8Bit());
    sound.setMuted(false);
    sound.follow(flight.board(), flight.Timer1Timer());
    EXPECT_TRUE(sound.isOpen()) << "the rumble opens it";
}

}  // namespace
