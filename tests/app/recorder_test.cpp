// The recorder: what it writes, when the lines reach the file, which files it opens, and how
// it says it cannot write.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/play/recorder.h"
#include "script/script.h"

namespace {

using replay::Command;
using replay::Verb;

// The literals are joined by the preprocessor's rules, so JOX_VERSION has to be a string literal
// itself.
const std::string kHeader = "# JOX " JOX_VERSION ", a flight recording\n";
// The ending a Recorder writes when it is destroyed without an earlier close() that gave another
// reason.
const std::string kClosed = "# end of the recording: the window is closed\n";

// By the name's own bytes, which the locale may not take for text.
std::string contents(const std::string& path) {
    // A failed open is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value; the caller then gets an empty string.
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    char buffer[4096];
    // Both the end of the file (0) and a read error (-1) end the loop, and a failed open never
    // enters it.
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return text;
}

// Returns void so that ASSERT_GE can be used; a failure there leaves put() but not the test that
// called it.
void put(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
}

// The names come in the order readdir gives them, which is not sorted, so a test that expects
// several entries would have to sort them first. A folder that cannot be opened gives an empty
// list.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    for (const dirent* e; dir != nullptr && (e = ::readdir(dir)) != nullptr;) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            names.emplace_back(e->d_name);
        }
    }
    if (dir != nullptr) {
        ::closedir(dir);
    }
    return names;
}

// lstat does not follow links, so a symbolic link counts as existing even when its target does
// not.
bool exists(const std::string& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

// Each Recorder made here holds a callback that writes to complaints_ through this, so it must be
// gone before the fixture is. Recorders local to a test body meet that, as the body ends first.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    std::unique_ptr<Recorder> record(RecordingFile file) {
        return std::make_unique<Recorder>(std::move(file),
                                          [this](const QString& m) { complaints_ << m; });
    }
    std::unique_ptr<Recorder> record(const std::string& path, bool force = false) {
        return record(RecordingFile::open(path, force));
    }

    // The folder's name and `name`'s bytes, as they are.
    std::string path(const char* name) const {
        // An empty name gives the folder itself with a slash at the end, which the tests use to
        // list it and to try it as a file.
        return QFile::encodeName(folder_.path()).toStdString() + "/" + name;
    }

    QTemporaryDir folder_;
    QStringList complaints_;
};

TEST_F(RecorderTest, EachActionReachesTheFileAtOnceAfterItsRounds) {
    const std::string file = path("flight.txt");
    auto recorder = record(file);
    EXPECT_EQ(contents(file), kHeader);

    // Each step plays its rounds first and then its action. A step with 0 rounds must write no run
    // line at all.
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
    std::string expected = kHeader;
    for (const auto& step : steps) {
        for (int i = 0; i < step.rounds; ++i) {
            recorder->round();
        }
        // Read before the action is passed on: the rounds counted so far must have left the file
        // unchanged.
        EXPECT_EQ(contents(file), expected) << "rounds are written with the next action";
        recorder->action(step.action);
        expected += step.lines;
        EXPECT_EQ(contents(file), expected);
    }
    // The rounds after the last action are kept when the recording ends, with why it ended.
    recorder->round();
    recorder->round();
    // Destroying the recorder writes the two rounds still pending as "run 2" and then the closing
    // line, in that order.
    recorder.reset();
    EXPECT_EQ(contents(file), expected + "run 2\n" + kClosed);
    EXPECT_TRUE(complaints_.isEmpty()) << complaints_.join(QLatin1Char('\n')).toStdString();

    // And the whole reads back as a script.
    replay::ScriptReader reader;
    EXPECT_TRUE(reader.feed(contents(file)) && reader.finish()) << reader.error().message;
    // The runs are 3, 1, 1522, 7 and the final 2; the two steps without rounds add none. The
    // header and the closing line start with # and give no command.
    EXPECT_EQ(reader.commands().size(), 11u);  // six actions, five runs
}

TEST_F(RecorderTest, ClosingSaysWhyOnceAndEndsTheFile) {
    const std::string file = path("flight.txt");
    auto recorder = record(file);
    recorder->action({Verb::EngineOn, 0});
    for (int i = 0; i < 2000; ++i) {
        recorder->round();
    }
    // close() writes the 2000 pending rounds before its reason. The round and the action after it
    // must leave no trace, and the destructor must not add a second ending.
    recorder->close("ended by SIGTERM");
    recorder->round();
    recorder->action({Verb::EngineOff, 0});
    recorder.reset();
    EXPECT_EQ(contents(file),
              kHeader + "engine on\nrun 2000\n# end of the recording: ended by SIGTERM\n");
}

// Which files a recording may be made in, with and without --force.
TEST_F(RecorderTest, AFileThereIsOnlyWrittenOverWhenForced) {
    const std::string old = "run 99\nnew\n";
    // symlink does not look at its target, so both links can be made before target.txt exists;
    // nowhere.txt is never made.
    ASSERT_EQ(::symlink(path("target.txt").c_str(), path("link.txt").c_str()), 0);
    ASSERT_EQ(::symlink(path("nowhere.txt").c_str(), path("dangling.txt").c_str()), 0);
    const struct {
        const char* name;
        bool force;
        const char* refusal;  // null: opened
        const char* written;  // the file that then holds the recording
    } cases[] = {
        {"new.txt", false, nullptr, "new.txt"},
        {"old.txt", false, "the file exists (--force overwrites it)", nullptr},
        {"old.txt", true, nullptr, "old.txt"},
        {"link.txt", false, "it is a symbolic link (--force follows it)", nullptr},
        {"dangling.txt", false, "it is a symbolic link (--force follows it)", nullptr},
        {"link.txt", true, nullptr, "target.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.force ? " forced" : ""));
        // Both files are put back for each case, because the forced cases overwrite them and the
        // refused ones compare them with the old text.
        put(path("old.txt"), old);
        put(path("target.txt"), old);
        RecordingFile file = RecordingFile::open(path(c.name), c.force);
        if (c.refusal != nullptr) {
            EXPECT_FALSE(file.isOpen());
            EXPECT_EQ(file.error(), c.refusal);
            EXPECT_EQ(contents(path("old.txt")), old);
            EXPECT_EQ(contents(path("target.txt")), old);
            // Opening a dangling link with O_CREAT would create its target, so a refusal has to
            // come without that side effect.
            EXPECT_FALSE(exists(path("nowhere.txt")));
            continue;
        }
        ASSERT_TRUE(file.isOpen()) << file.error();
        // The temporary Recorder is destroyed at the end of this statement, so the closing line is
        // in the file before the next line reads it.
        record(std::move(file))->action({Verb::New, 0});
        EXPECT_EQ(contents(path(c.written)), kHeader + "new\n" + kClosed);
    }
    EXPECT_TRUE(complaints_.isEmpty());
}

TEST_F(RecorderTest, APipeOrADeviceThereIsWrittenToWithoutForce) {
    RecordingFile null = RecordingFile::open("/dev/null", false);
    EXPECT_TRUE(null.isOpen()) << null.error();

    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reading end is opened first: with O_NONBLOCK it returns without waiting for a writer,
    // and once it is there, opening the pipe for writing does not block either.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        // The block ends the recorder before the pipe is read, so the closing line is already in
        // the pipe's buffer and one read can take everything.
        auto recorder = record(fifo);
        recorder->action({Verb::EngineOn, 0});
    }
    char got[256] = {};
    const ssize_t n = ::read(reader, got, sizeof got);
    ::close(reader);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<std::size_t>(n) : 0),
              kHeader + "engine on\n" + kClosed);
}

// The name is the bytes given, whatever the locale makes of them, and is shown escaped.
TEST_F(RecorderTest, TheNameIsTakenByteForByteAndShownEscaped) {
    // The byte 0xFE occurs in no valid UTF-8 text, so a name that went through a text conversion
    // would not come out the same.
    const std::string name = path("a\xfe.txt");
    record(name)->action({Verb::New, 0});
    EXPECT_EQ(contents(name), kHeader + "new\n" + kClosed);
    // A name changed by a conversion would show up here as a different or a second entry.
    EXPECT_EQ(entries(path("")), std::vector<std::string>{"a\xfe.txt"}) << "no other file";
    ::unlink(name.c_str());  // a name the temporary folder's own clean-up cannot read

    // The slash makes the part before it a folder that does not exist, hence ENOENT. The escape
    // byte and 0xFF must appear in the message as the visible text \x1b and \xff.
    const std::string hostile = path("none\x1b[31m/RED\xff");
    record(hostile);
    ASSERT_EQ(complaints_.size(), 1);
    const QString said = complaints_.constFirst();
    EXPECT_EQ(said.toStdString(), "cannot write the recording '" + path("") +
                                      "none\\x1b[31m/RED\\xff': " + std::strerror(ENOENT));
}

TEST_F(RecorderTest, AFileThatCannotBeWrittenIsSaidOnceInTheSystemsWords) {
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The first two paths cannot be opened for writing at all. /dev/full can be opened but refuses
    // each write, and the pipe breaks only once its reader has gone.
    const struct {
        const char* name;
        std::string path;
        int error;  // the reason given is the system's, in the user's language
    } cases[] = {
        {"missing folder", path("no such folder/flight.txt"), ENOENT},
        {"a folder", path(""), EISDIR},
        {"full disk", "/dev/full", ENOSPC},
        {"a pipe nobody reads any more", fifo, EPIPE},
    };
    // As in the game: a broken pipe is a write error, not the end.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        complaints_.clear();
        // For the pipe this reader lets the recorder's own open succeed, and it is closed only
        // after that, so the later writes meet EPIPE. For the missing folder it is -1 and there is
        // nothing to close.
        const int reader = ::open(c.path.c_str(), O_RDONLY | O_NONBLOCK);
        {
            auto recorder = record(c.path);
            if (reader >= 0) {
                ::close(reader);
            }
            // The recorder is used on after the failure to show that further rounds and actions,
            // and its destruction, bring no second complaint.
            for (int i = 0; i < 5; ++i) {
                recorder->round();
                recorder->action({Verb::Slider, i});
            }
            recorder->round();
            EXPECT_TRUE(recorder->failed());
        }
        ASSERT_EQ(complaints_.size(), 1);
        EXPECT_EQ(complaints_.constFirst().toStdString(),
                  "cannot write the recording '" + c.path + "': " + std::strerror(c.error));
    }
    // The handler belongs to the whole process, so it is put back for the tests that follow.
    std::signal(SIGPIPE, previous);
}

// A disk that fills up: the file keeps every line that went in whole and no part of the one
// that did not.
class FullDiskTest : public RecorderTest {
protected:
    // Mounting needs rights the test may not have; without them the test is skipped, not failed.
    // TearDown still runs after a skip, and mounted_ tells it whether there is anything to
    // unmount.
    void SetUp() override {
        RecorderTest::SetUp();
        disk_ = path("disk");
        ASSERT_EQ(::mkdir(disk_.c_str(), 0700), 0);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    // Runs before folder_ is destroyed, so the disk is detached by the time the temporary folder
    // is removed. MNT_DETACH works even if a file on it is still open.
    void TearDown() override {
        if (mounted_) {
            ::umount2(disk_.c_str(), MNT_DETACH);
        }
    }

    std::string disk_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, KeepsTheCompleteLinesAndSaysNoSpace) {
    const std::string full = disk_ + "/flight.txt";
    // This copy gets the same calls on the ordinary disk and serves as the reference for what the
    // full one should hold.
    const std::string roomy = path("flight.txt");
    auto onDisk = record(full);
    auto whole = record(roomy);
    // Lines of many lengths, so that the disk fills in the middle of one.
    const std::string report = "   Alunissage " + std::string(300, '=');
    // Ends at the first failure; 2000 is only a limit in case none comes. The report has 314
    // characters, so lengths of 0 to 299 stay inside it.
    for (int i = 0; i < 2000 && !onDisk->failed(); ++i) {
        for (Recorder* r : {onDisk.get(), whole.get()}) {
            r->round();
            r->action({Verb::Slider, i % 11});
            r->round();
            r->note(report.substr(0, static_cast<std::size_t>(i % 300)));
        }
    }
    ASSERT_TRUE(onDisk->failed());
    // Both recorders complain into the same list, so a single entry also shows that the reference
    // copy had no trouble.
    ASSERT_EQ(complaints_.size(), 1);
    EXPECT_EQ(complaints_.constFirst().toStdString(),
              "cannot write the recording '" + full + "': " + std::strerror(ENOSPC));
    onDisk.reset();
    whole.reset();
    const std::string kept = contents(full);
    const std::string all = contents(roomy);
    // About half of the 16 KB disk, so that a file that lost nearly everything cannot pass the
    // checks below.
    EXPECT_GT(kept.size(), 8000u);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), '\n');
    // The kept text must be the beginning of the full one. A closing line added after the failure,
    // or a gap in the middle, would break the match.
    EXPECT_EQ(all.compare(0, kept.size(), kept), 0) << "the file holds what was written";
}

}  // namespace
