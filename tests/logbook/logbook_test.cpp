// The logbook's folder: flights kept and read back, the bests they take, unreadable files
// moved aside, and the bound.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/logbook/entryfile.h"
#include "logbookfolder.h"

namespace {

using flight::Ending;
using jox_test::at;
using jox_test::report;
using logbook::Best;

// Shares its name with the class under test, so the tests write logbook::Logbook in full. Each
// test gets a new fixture object, and so an empty folder.
class Logbook : public jox_test::LogbookFolder {};

TEST_F(Logbook, KeepsEachFlightInAFileOfItsOwnAndReadsThemBack) {
    QStringList said;
    // The new variable hides the fixture's method of the same name from here on, its own
    // initializer included, so the call has to go through this.
    logbook::Logbook book = this->book(&said);
    ASSERT_TRUE(book.add(report(Ending::Crash, 62.87f, 2000, 1522), at(1)));
    ASSERT_TRUE(book.add(report(Ending::Success, 4.92f, 1399, 1550), at(2)));
    // Numbers are padded to six digits, so the name order that files() returns is also the order
    // of the flights.
    EXPECT_EQ(files(folder()).filter(".flight"), (QStringList{"000001.flight", "000002.flight"}));
    const std::vector<logbook::LogEntry> entries = book.read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(entries[0].ending, Ending::Crash);
    EXPECT_EQ(entries[0].flown, at(1));
    EXPECT_EQ(entries[1].number, 2);
    EXPECT_EQ(entries[1].fuel, 1399);
    // Compared exactly, not nearly: a speed has to come back from the file's text as the same
    // float.
    EXPECT_EQ(entries[1].speed, 4.92f);
    EXPECT_EQ(entries[1].script, "run 1550\n");
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(Logbook, SaysWhichBestsANewFlightTook) {
    logbook::Logbook book = this->book();
    using Bests = std::vector<Best>;
    struct Step {
        logbook::RoundReport flight;
        Bests took;
    };
    // The steps build on one another, each judged against the bests left by those before. The
    // first crash takes nothing, even with 2000 fuel. The heavy damage has 1500 fuel against 1300
    // and still does not take MostFuel, and its 6.0 is no softer than 4.9. The repeated rescue
    // only equals the 2150 climb ticks, and a tie takes nothing. The last landing beats 1300 fuel
    // with 1399, but its 4.95 is not under 4.5.
    const Step steps[] = {
        {report(Ending::Crash, 62.0f, 2000, 1522), {}},
        {report(Ending::Success, 4.9f, 1300, 1550), {Best::MostFuel, Best::Softest}},
        {report(Ending::HeavyDamage, 6.0f, 1500, 1550), {}},
        {report(Ending::Success, 4.5f, 1300, 1550), {Best::Softest}},  // equal fuel: no best
        {report(Ending::Rescue, -30.0f, 400, 3700, 2150), {Best::FastestRescue}},
        {report(Ending::Rescue, -30.0f, 400, 3700, 2150), {}},
        {report(Ending::Success, 4.95f, 1399, 1550), {Best::MostFuel}},
    };
    // Serves as both the time of the flight and its expected number, since an empty folder starts
    // at 1.
    int minute = 0;
    for (const Step& step : steps) {
        const std::optional<logbook::Added> added = book.add(step.flight, at(++minute));
        ASSERT_TRUE(added);
        EXPECT_EQ(added->entry.number, minute);
        EXPECT_EQ(added->bests, step.took) << "flight " << minute;
    }
}

TEST_F(Logbook, AFlightThatCannotBeReadIsMovedAsideAndSaidOnce) {
    QStringList said;
    logbook::Logbook book = this->book(&said);
    ASSERT_TRUE(book.add(report(Ending::Crash, 62.0f, 2000, 1522), at(1)));
    ASSERT_TRUE(book.add(report(Ending::Success, 4.9f, 1300, 1550), at(2)));
    // Two kinds of unreadable file: flight 1 loses its last ten bytes, flight 2 is whole but gives
    // a format number the reader does not know.
    QByteArray damaged = jox_test::readFile(folder() + "/000001.flight");
    damaged.chop(10);
    jox_test::writeFile(folder() + "/000001.flight", damaged);
    QByteArray newer = jox_test::readFile(folder() + "/000002.flight");
    newer.replace("# format: 1", "# format: 9");
    jox_test::writeFile(folder() + "/000002.flight", newer);

    EXPECT_TRUE(book.read().empty());
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains("000001.flight") && said[0].contains("cut short"));
    EXPECT_TRUE(said[1].contains("000002.flight") && said[1].contains("newer"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QStringList aside = files(folder()).filter(".unreadable-");
    ASSERT_EQ(aside.size(), 2);
    for (const QString& name : aside) {
        EXPECT_TRUE(name.contains(today)) << name.toStdString();  // dated in its name
    }
    // Kept as they were, and never written over: a fresh flight takes a new number.
    EXPECT_EQ(jox_test::readFile(folder() + "/" + aside.filter("000001")[0]), damaged);
    EXPECT_EQ(jox_test::readFile(folder() + "/" + aside.filter("000002")[0]), newer);
    // Neither file is called .flight any more, yet their numbers stay taken, so the next flight is
    // 3 and not 1.
    const std::optional<logbook::Added> added =
        book.add(report(Ending::Success, 4.9f, 1000, 1550), at(3));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->entry.number, 3);
    EXPECT_EQ(book.read().size(), 1u);
    // The second read passes over the files already set aside without a new message.
    EXPECT_EQ(said.size(), 2);
}

TEST_F(Logbook, AFileThatIsNoFlightAtAllIsMovedAsideToo) {
    QStringList said;
    logbook::Logbook book = this->book(&said);
    // The test writes files before any flight is added, and writeFile does not create folders.
    QDir().mkpath(folder());
    jox_test::writeFile(folder() + "/000005.flight", QByteArray("\x89PNG\r\n\x1a\n garbage", 17));
    jox_test::writeFile(folder() + "/notes.txt", "a note of the player's");
    EXPECT_TRUE(book.read().empty());
    EXPECT_EQ(said.size(), 1);
    EXPECT_TRUE(QFile::exists(folder() + "/notes.txt"));  // not ours: left alone
    // The file set aside had number 5, so the next flight is 6.
    EXPECT_EQ(book.add(report(Ending::Crash, 62.0f, 2000, 1522), at(1))->entry.number, 6);
}

TEST_F(Logbook, KeepsTheLatestThousandAndEveryBest) {
    // The folder is filled directly: a thousand flights through add would only be slower.
    QDir().mkpath(folder());
    // Writes an entry straight to its file, so no best is worked out and no old flight is dropped
    // until the first add.
    const auto put = [this](int number, Ending ending, float speed, int fuel, std::uint64_t climb) {
        logbook::LogEntry e;
        e.number = number;
        // One second apart in number order. Flight 1001 comes under 17 minutes after at(0), so the
        // two flights added at at(59) are the latest by time as well as by number.
        e.flown = at(0).addSecs(number);
        e.ending = ending;
        e.speed = speed;
        e.fuel = fuel;
        e.ticks = 1550 + climb;
        e.climbTicks = climb;
        e.script = "run 1550\n";
        jox_test::writeFile(folder() + "/" + logbook::Logbook::fileName(number),
                            logbook::entryText(e));
    };
    put(1, Ending::Success, 4.0f, 1399, 0);     // the most fuel
    put(2, Ending::Crash, 60.0f, 2000, 0);      // the oldest flight that holds nothing
    put(3, Ending::HeavyDamage, 0.5f, 100, 0);  // the softest
    put(4, Ending::Rescue, -30.0f, 10, 1000);   // the fastest rescue
    for (int n = 5; n <= 1001; ++n) {
        put(n, Ending::Crash, 60.0f, 2000, 0);
    }
    logbook::Logbook book = this->book();
    ASSERT_TRUE(book.add(report(Ending::Crash, 60.0f, 2000, 1522), at(59)));
    // After the first add the latest thousand are 3 to 1002. The second makes them 4 to 1003, so
    // flight 3 then stays only for its best, as flight 1 does.
    ASSERT_TRUE(book.add(report(Ending::Crash, 60.0f, 2000, 1522), at(59)));
    const std::vector<logbook::LogEntry> entries = book.read();
    // The latest thousand, 4 to 1003, and the two older bests; flight 2 held none.
    ASSERT_EQ(entries.size(), 1002u);
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(entries[1].number, 3);
    EXPECT_EQ(entries[2].number, 4);
    EXPECT_EQ(entries[3].number, 5);
    EXPECT_EQ(entries.back().number, 1003);
}

TEST_F(Logbook, LivesInTheDesktopsDataFolder) {
    // The expected path has the application's name in it, so the name is set before the folder is
    // asked for.
    QCoreApplication::setApplicationName(QStringLiteral("JOX"));
    EXPECT_EQ(logbook::Logbook::standardFolder(), gameFolder());
}

}  // namespace
