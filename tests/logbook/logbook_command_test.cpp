// `jox --logbook` and `jox --logbook --export N FILE`, as a separate process answers them.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "keptgame.h"
#include "logbookfolder.h"
#include "tools/replay/json.h"

namespace {

using flight::Ending;

struct Answer {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class LogbookCommand : public jox_test::LogbookFolder {
protected:
    // Runs the probe to its end and gathers both streams apart, so that a test can tell an answer
    // from a complaint. The wait uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Answer run(const QStringList& arguments) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the probe at the test's own data folder, so it neither reads nor changes the
        // logbook of whoever runs the tests.
        environment.insert("XDG_DATA_HOME", home());
        // Keeps the machine's time zone out of the times that are compared as text.
        environment.insert("TZ", "UTC");
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(JOX_LOGBOOK_PROBE), arguments);
        EXPECT_TRUE(probe.waitForFinished(30000));
        return {probe.exitCode(), probe.readAllStandardOutput(), probe.readAllStandardError()};
    }

    // The game's own logbook, with the flights a player might have flown.
    void fly() {
        jox_test::KeptGame game;
        // Gives three reports: the landing, the rescue that follows it, and a crash. After "new"
        // the engine stays off, and 1600 ticks are more than such a fall lasts.
        game.play(jox_test::shippedFlight("landing-and-climb.txt") + "new\nrun 1600\n");
        logbook::Logbook book(gameFolder());
        int minute = 0;
        for (const logbook::RoundReport& r : game.reports) {
            // The minute is raised before use, so flight 1 is dated 12:01, flight 2 12:02 and
            // flight 3 12:03.
            ASSERT_TRUE(book.add(r, jox_test::at(++minute)));
        }
        // The game ends with this function, so its report texts are copied out for the tests.
        // Flight N has index N - 1.
        rapports_ = game.rapports;
    }

    std::vector<std::string> rapports_;
};

TEST_F(LogbookCommand, PrintsAHeaderThenAFlightALineInStableColumns) {
    fly();
    const Answer a = run({"--logbook"});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    EXPECT_TRUE(a.err.isEmpty());
    const QList<QByteArray> lines = a.out.split('\n');
    // Splitting at newlines yields one empty piece after the last one, hence five for four lines.
    ASSERT_EQ(lines.size(), 5);  // the header, three flights, and the last newline
    EXPECT_TRUE(lines.back().isEmpty());
    // Splits at any run of blanks, so padding does not matter here. It works only because no cell
    // is empty or holds a blank: a missing climb is "-", and several bests are joined by commas.
    const auto columns = [](const QByteArray& line) {
        return QString::fromUtf8(line).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    };
    EXPECT_EQ(columns(lines[0]),
              (QStringList{"N", "flown", "ending", "speed", "fuel", "ticks", "climb", "bests"}));
    EXPECT_EQ(columns(lines[1]), (QStringList{"1", "2024-05-01T12:01:00Z", "success", "4.92",
                                              "1399", "1550", "-", "most-fuel,softest"}));
    const QStringList rescue = columns(lines[2]);
    ASSERT_EQ(rescue.size(), 8);
    EXPECT_EQ(rescue[2], "rescue");
    EXPECT_EQ(rescue[4], "448");
    // The ticks cover the whole flight: 1550 down to the landing and 2142 of climb make 3692.
    EXPECT_EQ(rescue[5], "3692");
    EXPECT_EQ(rescue[6], "2142");
    EXPECT_EQ(rescue[7], "fastest-rescue");
    EXPECT_EQ(columns(lines[3]).mid(0, 3), (QStringList{"3", "2024-05-01T12:03:00Z", "crash"}));
    // Each column starts at the same place on every line.
    for (const char* word : {"ending", "fuel", "bests"}) {
        const int at = lines[0].indexOf(word);
        EXPECT_EQ(lines[1].at(at - 1), ' ') << word;
        // Fuel is looked at on the last of the heading's four characters, where a number set to
        // the right has its final digit. The other columns are looked at on their first character.
        EXPECT_NE(lines[1].at(at + (QByteArray(word) == "fuel" ? 3 : 0)), ' ') << word;
    }
}

TEST_F(LogbookCommand, AnEmptyLogbookIsTheHeaderAlone) {
    // Without fly() there are no flights to list, and that still counts as success, not as an
    // error.
    const Answer a = run({"--logbook"});
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out.count('\n'), 1);
    EXPECT_TRUE(a.out.startsWith("     N flown"));
}

TEST_F(LogbookCommand, ExportsAFlightThatReplaysToItsReport) {
    fly();
    const QString path = home() + "/rescue.txt";
    const Answer a = run({"--logbook", "--export", "2", path});
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    const std::string script = jox_test::readFile(path).toStdString();
    const std::string last = jox_test::lastStateLine(script);
    // The exported script is replayed, and its last state must carry the report the game gave at
    // the time. field() returns the raw value with its quotes, so the expected text is turned into
    // a JSON string first.
    EXPECT_EQ(jox_test::field(last, "report"), replay::jsonString(rapports_[1]));
    EXPECT_EQ(jox_test::field(last, "fuel"), "448");

    // A dash as the file sends the script to standard output, which must match the written file
    // byte for byte, with nothing added around it.
    const Answer out = run({"--logbook", "--export", "2", "-"});
    ASSERT_EQ(out.status, 0);
    EXPECT_EQ(out.out.toStdString(), script);
}

struct Refusal {
    const char* name;
    QStringList arguments;
    const char* says;
};

// Takes the parameter through the interface class because the fixture already is a gtest test;
// TestWithParam would bring in a second Test base.
class RefusedCommand : public LogbookCommand, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedCommand, SaysWhyAndEndsWithStatusTwo) {
    // With flights 1 to 3 in the book, the refusals come from the arguments and not from an empty
    // logbook.
    fly();
    const Answer a = run(GetParam().arguments);
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.out.isEmpty());
    EXPECT_TRUE(a.err.startsWith("jox: ")) << a.err.toStdString();
    EXPECT_TRUE(a.err.contains(GetParam().says)) << a.err.toStdString();
}

// Flight numbers start at 1, so "0" is refused as a number just like "two", while 9 is a proper
// number that no flight has. "Missing value" and "Unknown option" are the wording of Qt's command
// line parser.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedCommand,
    testing::Values(
        Refusal{"no_such_flight", {"--logbook", "--export", "9", "x.txt"}, "no flight 9"},
        Refusal{"not_a_number", {"--logbook", "--export", "two", "x.txt"}, "not 'two'"},
        Refusal{"zero", {"--logbook", "--export", "0", "x.txt"}, "not '0'"},
        Refusal{"no_file", {"--logbook", "--export", "1"}, "needs the file"},
        Refusal{"no_number", {"--logbook", "--export"}, "Missing value"},
        Refusal{"two_files", {"--logbook", "--export", "1", "a", "b"}, "unexpected argument 'b'"},
        Refusal{"a_file_without_export", {"--logbook", "a"}, "unexpected argument 'a'"},
        Refusal{"export_alone", {"--export", "1", "a"}, "--export goes with --logbook"},
        Refusal{"unknown_option", {"--logbook", "--fly"}, "Unknown option 'fly'"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(LogbookCommand, AFileThatCannotBeWrittenEndsWithStatusOne) {
    fly();
    const Answer a = run({"--logbook", "--export", "1", home() + "/no/such/folder/x.txt"});
    // Status 1 sets a failed write apart from the 2 of a wrong command line: the arguments are
    // right here, but the folder does not exist.
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.startsWith("jox: cannot write")) << a.err.toStdString();
}

TEST_F(LogbookCommand, OtherCommandLinesAreLeftToTheGame) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"--record", "x.txt"}, QStringList{"--", "--logbook"}}) {
        // Status 3 is the probe's sign that the command line was not one for the logbook. After
        // "--" an argument is no longer an option, so even "--logbook" is passed over there.
        EXPECT_EQ(run(arguments).status, 3) << arguments.join(' ').toStdString();
    }
}

}  // namespace
