#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace replay {

enum class Verb : std::uint8_t { EngineOn, EngineOff, Slider, New, Takeoff, Run, Print };

// A whole script is held in memory before it plays, so a command is kept small.
struct Command {
    Verb verb = Verb::Print;
    std::int32_t argument = 0;  // the slider position or the number of rounds
    std::uint32_t line = 0;     // where it stood in its script; 0 for one made by a program

    bool operator==(const Command& o) const { return verb == o.verb && argument == o.argument; }
    bool operator!=(const Command& o) const { return !(*this == o); }
};
static_assert(sizeof(Command) <= 12, "a script of the longest length must stay a few MiB");

constexpr std::int32_t kMaxSlider = 10;
constexpr std::int32_t kMaxRounds = 10000000;

// The most lines a script may have, blank lines and comments included. A flight ends within
// some thousands of ticks, and the window writes one line an action and one for the rounds
// between two actions, so a recording of many flights stays far below it; the reader refuses
// the line after the last one as soon as it starts, so that an endless script never fills the
// memory, yet is checked whole before anything plays.
constexpr std::uint32_t kMaxScriptLines = 1000000;

// The first bad line of a script and what is wrong with it, in words that quote at most a
// few dozen characters of the line, with anything unprintable escaped.
struct ScriptError {
    std::uint32_t line = 0;
    std::string message;
};

enum class LineKind { Blank, Command, Bad };

// Reads one line of a script, without its newline: a blank line or a comment, a command, or
// a bad line with `error` saying why.
LineKind parseLine(std::string_view text, Command& command, std::string& error);

// Reads a script as its bytes come, from a file, a pipe or memory. A line is refused as soon
// as it grows past kLineLimit bytes, and a script as soon as it goes on past kMaxScriptLines
// lines, so that neither an endless line nor an endless script is held in memory. After the
// first bad line the reader takes nothing more.
class ScriptReader {
public:
    static constexpr std::size_t kLineLimit = 4096;

    // Takes the next bytes of the script; false once a line was bad.
    bool feed(std::string_view bytes);
    // The end of the script: reads a last line that has no newline. False if a line was bad.
    bool finish();

    bool failed() const { return failed_; }
    const ScriptError& error() const { return error_; }
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<Command> takeCommands() { return std::move(commands_); }
    // The line the reader has reached: the one being read, or the bad one.
    std::uint32_t line() const { return line_; }

private:
    bool endLine(std::string_view text);
    bool fail(std::string message);

    std::vector<Command> commands_;
    std::string partial_;  // the start of a line whose newline has not come yet
    std::uint32_t line_ = 1;
    bool failed_ = false;
    ScriptError error_;
};

}  // namespace replay
