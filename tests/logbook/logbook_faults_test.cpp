// The logbook when things go wrong around it: a writer killed in the middle, two games at
// once, a folder that cannot be written, a full disk.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>

#include "logbookfolder.h"

namespace {

using flight::Ending;
using jox_test::at;
using jox_test::report;

class LogbookFaults : public jox_test::LogbookFolder {
protected:
    void TearDown() override {
        if (mounted_) {
            umount2(mountPoint().toLocal8Bit().constData(), MNT_DETACH);
        }
    }

    QString mountPoint() const { return home() + QStringLiteral("/small"); }

    // A tmpfs of `size` at mountPoint(); false, with the reason in `why`, where mounting is
    // not allowed.
    bool mountSmall(const char* options, std::string& why) {
        QDir().mkpath(mountPoint());
        if (mount("tmpfs", mountPoint().toLocal8Bit().constData(), "tmpfs", 0, options) != 0) {
            why = std::strerror(errno);
            return false;
        }
        mounted_ = true;
        return true;
    }

    bool remountReadOnly() {
        return mount("tmpfs", mountPoint().toLocal8Bit().constData(), "tmpfs",
                     MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    }

    // Every flight file of the folder reads whole: nothing moved aside, nothing said.
    std::vector<logbook::LogEntry> readWhole() {
        QStringList said;
        logbook::Logbook book = this->book(&said);
        std::vector<logbook::LogEntry> entries = book.read();
        EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
        EXPECT_TRUE(files(folder()).filter(".unreadable-").isEmpty());
        return entries;
    }

private:
    bool mounted_ = false;
};

TEST_F(LogbookFaults, AWriterKilledAtAnyMomentLeavesEveryFlightWhole) {
    std::mt19937 dice(20240501);
    int kept = 0;
    for (int run = 0; run < 12; ++run) {
        QProcess writer;
        writer.start(QStringLiteral(JOX_LOGBOOK_PROBE), {"write", folder(), "0"});
        ASSERT_TRUE(writer.waitForStarted());
        // Killed after a few flights, while it is writing the next one.
        const int flights = std::uniform_int_distribution<int>(1, 3)(dice);
        int seen = 0;
        while (seen < flights) {
            ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer said nothing";
            while (writer.canReadLine()) {
                writer.readLine();
                ++seen;
            }
        }
        writer.kill();  // SIGKILL: no chance to tidy up
        ASSERT_TRUE(writer.waitForFinished());

        const std::vector<logbook::LogEntry> entries = readWhole();
        // Every flight said to be kept is there; at most the one it was writing besides.
        ASSERT_GE(static_cast<int>(entries.size()), kept + seen);
        ASSERT_LE(static_cast<int>(entries.size()), kept + seen + 1);
        kept = static_cast<int>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);
        }
        // Besides the flights, at most the file it had written and not yet named: no
        // half-written file lies about.
        const QStringList others = files(folder()).filter(
            QRegularExpression("^(?![0-9]{6}\\.flight$)(?!pending-[0-9]+-[0-9a-f]{8}\\.tmp$)"));
        EXPECT_EQ(others, QStringList());
    }
}

TEST_F(LogbookFaults, TwoGamesWritingAtOnceLoseNothing) {
    QProcess first;
    QProcess second;
    for (QProcess* writer : {&first, &second}) {
        writer->start(QStringLiteral(JOX_LOGBOOK_PROBE), {"write", folder(), "25"});
    }
    for (QProcess* writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    const std::vector<logbook::LogEntry> entries = readWhole();
    ASSERT_EQ(entries.size(), 50u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);  // no number given twice
    }
    // Each said the numbers it was given; together they are all of them, each once.
    std::set<QByteArray> said;
    for (QProcess* writer : {&first, &second}) {
        for (const QByteArray& line : writer->readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(said.insert(line).second) << line.toStdString();
            }
        }
    }
    EXPECT_EQ(said.size(), 50u);
}

TEST_F(LogbookFaults, AReadOnlyFolderLosesOnlyTheFlightAndSaysSoOnce) {
    std::string why;
    if (!mountSmall("size=1m", why)) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << why;
    }
    QStringList said;
    logbook::Logbook book(mountPoint() + "/logbook",
                          [&said](const QString& message) { said << message; });
    ASSERT_TRUE(book.add(report(Ending::Success, 4.9f, 1399, 1550), at(1)));
    ASSERT_TRUE(remountReadOnly()) << std::strerror(errno);

    EXPECT_FALSE(book.add(report(Ending::Crash, 62.0f, 2000, 1522), at(2)));
    EXPECT_FALSE(book.add(report(Ending::Crash, 62.0f, 2000, 1522), at(3)));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("cannot keep this flight")) << said[0].toStdString();
    const std::vector<logbook::LogEntry> entries = book.read();
    ASSERT_EQ(entries.size(), 1u);  // what was kept before is still read
    EXPECT_EQ(entries[0].fuel, 1399);
}

TEST_F(LogbookFaults, AFullDiskLosesOnlyTheFlightThatDidNotFit) {
    std::string why;
    if (!mountSmall("size=64k", why)) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << why;
    }
    QStringList said;
    const QString at64k = mountPoint() + "/logbook";
    logbook::Logbook book(at64k, [&said](const QString& message) { said << message; });
    logbook::RoundReport big = report(Ending::Success, 4.9f, 1399, 1550);
    big.script = std::string(9000, '\n') + big.script;  // blank lines: a long script
    int kept = 0;
    while (book.add(big, at(kept + 1))) {
        ++kept;
        ASSERT_LT(kept, 64) << "the disk never filled";
    }
    EXPECT_GT(kept, 1);
    EXPECT_FALSE(book.add(big, at(58)));  // still full: lost, and not said again
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("cannot keep this flight")) << said[0].toStdString();

    // Every flight that was kept reads whole, and nothing half-written was left behind.
    said.clear();
    EXPECT_EQ(static_cast<int>(book.read().size()), kept);
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
    EXPECT_EQ(files(at64k).filter(".flight").size(), kept);

    // Room again: the next flight is kept, and a later failure would be said anew.
    ASSERT_TRUE(QFile::remove(at64k + "/000001.flight"));
    ASSERT_TRUE(QFile::remove(at64k + "/000002.flight"));
    EXPECT_TRUE(book.add(report(Ending::Crash, 62.0f, 2000, 1522), at(59)));
}

}  // namespace
