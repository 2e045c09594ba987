// The flight files' text: what is written reads back the same, and a damaged or newer file
// is told apart from a good one.

#include <gtest/gtest.h>

#include <QTimeZone>

#include "app/logbook/entryfile.h"
#include "keptgame.h"

namespace {

using logbook::EntryError;
using logbook::LogEntry;

// The values are chosen to be hard to keep, not to agree with each other: the script runs only
// 1488 + 3 = 1491 ticks while the entry claims 3692. Reading must therefore not depend on the
// script leading to these figures.
LogEntry sample() {
    LogEntry e;
    e.number = 17;
    // The 789 milliseconds make the comparison fail if the text keeps whole seconds only.
    e.flown = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56, 789), QTimeZone::utc());
    e.ending = flight::Ending::Rescue;
    // Nine significant digits are what a 32-bit float may need to come back as the same value.
    e.speed = -4.91999912f;
    e.fuel = 448;
    e.ticks = 3692;
    e.climbTicks = 2142;
    e.game = QStringLiteral("1.1.0.0");
    e.script = "run 1488\nslider 3\nengine on\nrun 3\n";
    return e;
}

TEST(FlightFile, ReadsBackWhatWasWritten) {
    const LogEntry e = sample();
    EntryError error;
    const std::optional<LogEntry> back = logbook::readEntry(logbook::entryText(e), 17, error);
    // This has to stop the test, since the lines below dereference the result.
    ASSERT_TRUE(back) << error.message.toStdString();
    EXPECT_EQ(back->flown, e.flown);
    EXPECT_EQ(back->ending, e.ending);
    EXPECT_EQ(back->speed, e.speed);  // exactly: the speed is kept to its last bit
    EXPECT_EQ(back->fuel, e.fuel);
    EXPECT_EQ(back->ticks, e.ticks);
    EXPECT_EQ(back->climbTicks, e.climbTicks);
    EXPECT_EQ(back->game, e.game);
    EXPECT_EQ(back->script, e.script);
}

TEST(FlightFile, IsAScriptAsItStands) {
    const QByteArray text = logbook::entryText(sample());
    EXPECT_TRUE(text.startsWith("# JOX logbook, flight 17\n# format: 1\n"));
    EXPECT_TRUE(text.contains("\n# ending: rescue\n# speed: -4.91999912\n# fuel: 448\n"));
    const std::vector<replay::Command> commands = jox_test::parse(text.toStdString());
    // The run, slider, engine and second run lines make the four. The header and the closing line
    // begin with # and must add no command.
    EXPECT_EQ(commands.size(), 4u);
}

// One way to spoil the sample's text: `from` is replaced by `to`, and `newer` says whether the
// reader should blame a newer format rather than damage.
struct Damage {
    const char* name;
    QByteArray from;
    QByteArray to;
    bool newer;
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithAReason) {
    QByteArray text = logbook::entryText(sample());
    const Damage& d = GetParam();
    // If the written text changes its wording, a replacement would find nothing and leave a good
    // file. This check names that cause instead of letting the refusal below fail.
    ASSERT_TRUE(text.contains(d.from)) << d.from.toStdString();
    text.replace(d.from, d.to);
    EntryError error;
    EXPECT_FALSE(logbook::readEntry(text, 17, error));
    EXPECT_EQ(error.newer, d.newer);
    EXPECT_FALSE(error.message.isEmpty());
}

// In cut_short the script that remains is valid, so only the closing line's absence tells that the
// file was cut. In the last case the flown line is unknown as well, yet the answer must still be
// "newer": the format has to be judged before the other fields. The names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    testing::Values(Damage{"cut_short", "run 3\n# end of the flight\n", "run 3\n", false},
                    Damage{"cut_mid_line", "engine on\nrun 3\n# end of the flight\n", "engi",
                           false},
                    Damage{"not_a_flight", "# JOX logbook, flight", "hello", false},
                    Damage{"no_format", "# format: 1\n", "", false},
                    Damage{"bad_ending", "rescue", "landed", false},
                    Damage{"bad_fuel", "# fuel: 448", "# fuel: lots", false},
                    Damage{"negative_ticks", "# ticks: 3692", "# ticks: -5", false},
                    Damage{"bad_date", "2024-05-01T", "2024-13-01T", false},
                    Damage{"missing_speed", "# speed: -4.91999912\n", "", false},
                    Damage{"bad_script_line", "engine on\n", "fly away\n", false},
                    Damage{"newer_format", "# format: 1\n", "# format: 2\n", true},
                    Damage{"newer_and_shaped_otherwise", "# format: 1\n# flown",
                           "# format: 7\n# flown-at", true}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
