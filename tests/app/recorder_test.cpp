// The recorder: what it writes, when the lines reach the file, and how it says it cannot.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/play/recorder.h"
#include "script/script.h"

namespace {

using replay::Command;
using replay::Verb;

std::string contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    std::unique_ptr<Recorder> record(const QString& path) {
        return std::make_unique<Recorder>(path, [this](const QString& m) { complaints_ << m; });
    }

    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    QTemporaryDir folder_;
    QStringList complaints_;
};

TEST_F(RecorderTest, EachActionReachesTheFileAtOnceAfterItsRounds) {
    const QString file = path("flight.txt");
    auto recorder = record(file);
    const std::string header = "# JOX " JOX_VERSION ", a flight recording\n";
    EXPECT_EQ(contents(file), header);

    const struct {
        int rounds;
        Command action;
        const char* lines;
    } steps[] = {
        {0, {Verb::EngineOn, 0}, "engine on\n"},
        {3, {Verb::Slider, 4}, "run 3\nslider 4\n"},
        {1, {Verb::Slider, 10}, "run 1\nslider 10\n"},
        {0, {Verb::EngineOff, 0}, "engine off\n"},
        {1522, {Verb::Takeoff, 0}, "run 1522\ntakeoff\n"},
        {7, {Verb::New, 0}, "run 7\nnew\n"},
    };
    std::string expected = header;
    for (const auto& step : steps) {
        for (int i = 0; i < step.rounds; ++i) {
            recorder->round();
        }
        EXPECT_EQ(contents(file), expected) << "rounds are written with the next action";
        recorder->action(step.action);
        expected += step.lines;
        EXPECT_EQ(contents(file), expected);
    }
    // The rounds after the last action are kept when the recording ends.
    recorder->round();
    recorder->round();
    recorder.reset();
    EXPECT_EQ(contents(file), expected + "run 2\n");
    EXPECT_TRUE(complaints_.isEmpty()) << complaints_.join(QLatin1Char('\n')).toStdString();

    // And the whole reads back as a script.
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(contents(file)) && reader.finish()) << reader.error().message;
    EXPECT_EQ(reader.commands().size(), 11u);  // six actions, five runs
}

TEST_F(RecorderTest, AnExistingFileIsEmptiedFirst) {
    const QString file = path("old.txt");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("run 99\nnew\nrun 99\nnew\nrun 99\nnew\n");
    }
    record(file)->action({Verb::New, 0});
    EXPECT_EQ(contents(file), "# JOX " JOX_VERSION ", a flight recording\nnew\n");
}

TEST_F(RecorderTest, AFileThatCannotBeWrittenIsSaidOnce) {
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing folder", path("no such folder/flight.txt")},
        {"a folder", folder_.path()},
        {"full disk", QStringLiteral("/dev/full")},
    };
    for (const auto& c : cases) {
        complaints_.clear();
        {
            auto recorder = record(c.path);
            for (int i = 0; i < 5; ++i) {
                recorder->round();
                recorder->action({Verb::Slider, i});
            }
            recorder->round();
            EXPECT_TRUE(recorder->failed()) << c.name;
        }
        ASSERT_EQ(complaints_.size(), 1) << c.name;
        const QString& said = complaints_.constFirst();
        const QString prefix = QStringLiteral("Cannot write the recording '%1': ").arg(c.path);
        // The reason is the system's, in the user's language.
        EXPECT_TRUE(said.startsWith(prefix) && said.size() > prefix.size() + 5)
            << c.name << ": " << said.toStdString();
    }
}

}  // namespace
