// Reading scripts as their bytes come, and writing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "script/script.h"
#include "script/scriptcursor.h"
#include "script/scriptwriter.h"

namespace {

using replay::Command;
using replay::ScriptReader;
using replay::Verb;

// Tests the reading of scripts in pieces, the writing of commands and rounds as script lines, and
// a cursor that hands out a script's actions round by round. A reader is fed text, then finished,
// and only then are its commands or its error looked at; finishing matters because it completes a
// last line that has no newline. The writer and cursor tests take their commands through this
// helper, so a fault in the reader shows up there too. A refused script is recorded as a failure
// here, but the commands read before the fault are still returned.
std::vector<Command> readWhole(const std::string& script) {
    ScriptReader reader;
    EXPECT_TRUE(reader.feed(script) && reader.finish()) << reader.error().message;
    return reader.commands();
}

// The same script cut into pieces of `piece` bytes.
ScriptReader readInPieces(const std::string& script, std::size_t piece) {
    ScriptReader reader;
    // Feeding is part of the loop's condition, so the first refused piece ends the loop. The last
    // piece may be shorter, as substr stops at the end of the script.
    for (std::size_t at = 0; at < script.size() && reader.feed(script.substr(at, piece));) {
        at += piece;
    }
    // The result is dropped on purpose: the caller asks the returned reader whether it failed.
    reader.finish();
    return reader;
}

// The scripts hold what a cut could break: a last line without a newline, a three-byte mark at the
// start that pieces of 1 or 2 bytes split, and carriage returns before newlines. In the third,
// "run 1" with its newline is 6 bytes and the spaces 4090, so a piece of 4096 ends exactly before
// "print".
TEST(ScriptReader, PiecesOfAnySizeReadAsTheWhole) {
    const std::string scripts[] = {
        "run 5\nslider 3\n\n# note\nengine on\nrun 10000000\nengine off\nnew\ntakeoff\nprint",
        "\xef\xbb\xbfrun 1\r\n\tslider\t10 \r\n",
        "run 1\n" + std::string(4090, ' ') + "print\nnew\n",
    };
    for (const std::string& script : scripts) {
        const std::vector<Command> whole = readWhole(script);
        ASSERT_FALSE(whole.empty());
        for (std::size_t piece : {1, 2, 3, 7, 4096, 5000}) {
            const ScriptReader reader = readInPieces(script, piece);
            ASSERT_FALSE(reader.failed()) << piece << ": " << reader.error().message;
            ASSERT_EQ(reader.commands().size(), whole.size()) << piece;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(reader.commands()[i], whole[i]) << piece << " command " << i;
                // Comparing two commands leaves their line numbers out, so the lines need a check
                // of their own.
                EXPECT_EQ(reader.commands()[i].line, whole[i].line) << piece << " command " << i;
            }
        }
    }
}

TEST(ScriptReader, CommandsKnowTheirLines) {
    const std::vector<Command> commands = readWhole("\n# a\nrun 2\n\n  slider 0\nengine on");
    ASSERT_EQ(commands.size(), 3u);
    const std::uint64_t lines[] = {3, 5, 6};
    const Command expected[] = {{Verb::Run, 2}, {Verb::Slider, 0}, {Verb::EngineOn, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(commands[i], expected[i]) << i;
        EXPECT_EQ(commands[i].line, lines[i]) << i;
    }
}

TEST(ScriptReader, ALongLineIsRefusedBeforeItsEnd) {
    const struct {
        std::size_t piece;  // bytes fed at a time
        std::size_t fed;    // of the 4097th byte's line, when the reader must have said no
    } cases[] = {{1, 4097}, {4096, 8192}, {100000, 100000}};
    for (const auto& c : cases) {
        ScriptReader reader;
        ASSERT_TRUE(reader.feed("run 1\n"));
        std::size_t fed = 0;
        // Only accepted pieces are added to the count. The bound of 100000 ends the loop even if
        // the reader never refuses.
        while (fed < 100000 && reader.feed(std::string(c.piece, 'x'))) {
            fed += c.piece;
        }
        // The refused piece is added back here. With single bytes, 4096 are accepted and the next
        // one refused, giving 4097; with pieces of 4096 the first just fits and the second is
        // refused, giving 8192.
        EXPECT_EQ(fed + c.piece, c.fed) << c.piece;
        EXPECT_EQ(reader.error().line, 2u);
        EXPECT_EQ(reader.error().message, "longer than 4096 bytes");
        // The reader takes nothing more, not even the end of the line.
        EXPECT_FALSE(reader.feed("\nrun 1\n"));
        EXPECT_FALSE(reader.finish());
        // The command from the good first line is kept after the refusal.
        EXPECT_EQ(reader.commands().size(), 1u);
    }
}

// "print" is 5 bytes, so 4091 spaces make a line of exactly 4096 and one more goes over. The
// longer line must fail in feed itself, without waiting for a newline or for finish.
TEST(ScriptReader, TheLimitHoldsForALineWithoutItsNewline) {
    ScriptReader atLimit;
    EXPECT_TRUE(atLimit.feed("print" + std::string(4091, ' ')) && atLimit.finish());
    EXPECT_EQ(atLimit.commands().size(), 1u);
    ScriptReader over;
    EXPECT_FALSE(over.feed("print" + std::string(4092, ' ')));
    EXPECT_EQ(over.error().line, 1u);
}

// `lines` lines of `line` each, the last one with or without its newline.
std::string repeated(const std::string& line, std::size_t lines, bool lastNewline = true) {
    std::string script;
    script.reserve(lines * (line.size() + 1));
    for (std::size_t i = 0; i < lines; ++i) {
        script += line;
        script += '\n';
    }
    // Taking a character off an empty string is undefined, so zero lines are left alone.
    if (!lastNewline && !script.empty()) {
        script.pop_back();
    }
    return script;
}

// The good cases end on the last allowed line, with or without its newline. The bad ones add a
// single byte after a full script, which would open one line too many.
TEST(ScriptReader, AScriptHasAtMostTheLongestLength) {
    const std::size_t most = replay::kMaxScriptLines;
    const struct {
        std::string script;
        std::string then;  // fed after `script`
        bool good;
        std::size_t commands;  // kept when good
    } cases[] = {
        {repeated("new", most), "", true, most},
        {repeated("new", most, false), "", true, most},
        {repeated("# note", most - 1), "run 1", true, 1},
        // Blank lines and comments count: the reader is never left reading for ever.
        {repeated("", most), "new\n", false, 0},
        {repeated("# note", most), "#", false, 0},
        {repeated("new", most), "\n", false, 0},
    };
    for (const auto& c : cases) {
        ScriptReader reader;
        ASSERT_TRUE(reader.feed(c.script)) << reader.error().message;
        // The first byte past the last line is refused at once, before its line is whole.
        const bool fed = reader.feed(c.then.substr(0, 1));
        // Starting a substring past the end throws, so an empty second part is cut at 0 instead of
        // 1.
        const std::string rest = c.then.substr(std::min<std::size_t>(1, c.then.size()));
        EXPECT_EQ(fed && reader.feed(rest) && reader.finish(), c.good) << c.then;
        if (c.good) {
            EXPECT_EQ(reader.commands().size(), c.commands);
            continue;
        }
        EXPECT_FALSE(fed);
        EXPECT_EQ(reader.error().line, most + 1);
        EXPECT_EQ(reader.error().message, "a script has at most 1000000 lines");
        EXPECT_FALSE(reader.finish());
    }
}

// Both the second and the third line are bad. The error and the line counter must stay at 2, which
// shows that "fly" was never reached.
TEST(ScriptReader, TheFirstBadLineEndsTheReading) {
    ScriptReader reader;
    EXPECT_FALSE(reader.feed("run 1\nslider 11\nfly\n"));
    EXPECT_EQ(reader.error().line, 2u);
    EXPECT_EQ(reader.error().message, "'slider' takes 0 to 10, not '11'");
    EXPECT_EQ(reader.line(), 2u);
}

// Slider and run appear with the smallest and largest numbers they are written with here, since a
// limit that differed between writer and reader would show at those ends.
TEST(ScriptWriter, EveryCommandReadsBack) {
    const Command commands[] = {
        {Verb::EngineOn, 0}, {Verb::EngineOff, 0},  {Verb::Slider, 0},
        {Verb::Slider, 10},  {Verb::New, 0},        {Verb::Takeoff, 0},
        {Verb::Run, 1},      {Verb::Run, 10000000}, {Verb::Print, 0},
    };
    for (const Command& c : commands) {
        const std::vector<Command> back = readWhole(replay::commandText(c) + "\n");
        ASSERT_EQ(back.size(), 1u) << replay::commandText(c);
        EXPECT_EQ(back[0], c) << replay::commandText(c);
    }
}

// One run line carries at most 10000000 rounds, so 25000001 rounds become two full lines and one
// of 5000001. No rounds give no run line at all, rather than a "run 0".
TEST(ScriptWriter, RoundsBeforeAnActionBecomeRunLines) {
    const struct {
        std::uint64_t rounds;
        std::vector<std::int32_t> runs;
    } cases[] = {
        {0, {}},
        {1, {1}},
        {10000000, {10000000}},
        {25000001, {10000000, 10000000, 5000001}},
    };
    for (const auto& c : cases) {
        replay::ScriptWriter writer;
        for (std::uint64_t i = 0; i < c.rounds; ++i) {
            writer.round();
        }
        const std::vector<Command> back = readWhole(writer.action({Verb::Slider, 4}));
        ASSERT_EQ(back.size(), c.runs.size() + 1) << c.rounds;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(back[i], (Command{Verb::Run, c.runs[i]})) << c.rounds;
        }
        EXPECT_EQ(back.back(), (Command{Verb::Slider, 4})) << c.rounds;
        // Writing an action also uses up the rounds counted before it; otherwise the next action
        // would repeat them.
        EXPECT_EQ(writer.pendingRounds(), 0u);
        EXPECT_EQ(writer.action({Verb::New, 0}), "new\n") << "no rounds since the last action";
    }
}

TEST(ScriptWriter, TheLastRoundsAndACommentStayInTheFormat) {
    replay::ScriptWriter writer;
    writer.round();
    writer.round();
    EXPECT_EQ(writer.pendingRun(), "run 2\n");
    // Asking for the pending run empties it, so a second call has nothing to give.
    EXPECT_EQ(writer.pendingRun(), "");
    const std::string comment = replay::commentLine("JOX 1.1\nrun 5");
    // The newline inside the text is written out as \x0a. Left as it was, it would end the comment
    // and turn "run 5" into a real command.
    EXPECT_EQ(comment, "# JOX 1.1\\x0arun 5\n");
    EXPECT_TRUE(readWhole(comment).empty());
}

}  // namespace

namespace {

// What a window following the cursor does: the actions it takes between the rounds, as one
// string per round ("" for a round with none), the actions before the first round first.
std::vector<std::string> follow(const std::string& script, int rounds) {
    replay::ScriptCursor cursor(readWhole(script));
    std::vector<std::string> steps;
    // There is one step more than there are rounds, because actions are asked for before the first
    // round and again after each one.
    for (int r = 0; r <= rounds; ++r) {
        std::string actions;
        for (Command c; cursor.nextAction(c);) {
            actions += (actions.empty() ? "" : ",") + replay::commandText(c);
        }
        steps.push_back(actions);
        if (r < rounds) {
            // Once the actions due are taken, the cursor is either waiting for a round or at its
            // end, never both or neither.
            EXPECT_EQ(cursor.waiting(), !cursor.finished()) << "round " << r;
            cursor.round();
        }
    }
    EXPECT_TRUE(cursor.finished());
    return steps;
}

// In the second script the two runs add up to three rounds, so the take-off comes in the fourth
// step, and the engine goes off one round later. Prints are passed over and leave no trace in the
// steps.
TEST(ScriptCursor, ActionsComeBetweenTheirRounds) {
    const struct {
        const char* script;
        int rounds;
        std::vector<std::string> steps;
    } cases[] = {
        {"engine on\nslider 3\nrun 2\nnew\n", 2, {"engine on,slider 3", "", "new"}},
        {"run 1\nrun 2\ntakeoff\nprint\nrun 1\nengine off\n",
         4,
         {"", "", "", "takeoff", "engine off"}},
        {"print\nslider 0\nprint\nrun 1\n", 1, {"slider 0", ""}},
        {"# nothing at all\n", 0, {""}},
        {"run 3\n", 3, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(follow(c.script, c.rounds), c.steps) << c.script;
    }
}

TEST(ScriptCursor, ExtraRoundsAtTheEndChangeNothing) {
    replay::ScriptCursor cursor(readWhole("run 1\nnew\n"));
    Command c;
    // The script opens with a run, so no action is due until a round has passed.
    EXPECT_FALSE(cursor.nextAction(c));
    cursor.round();
    EXPECT_TRUE(cursor.nextAction(c));
    EXPECT_EQ(c, (Command{Verb::New, 0}));
    cursor.round();
    EXPECT_FALSE(cursor.nextAction(c));
    EXPECT_TRUE(cursor.finished());
}

}  // namespace
