#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace replay {

enum class Verb { EngineOn, EngineOff, Slider, New, Takeoff, Run, Print };

struct Command {
    Verb verb = Verb::Print;
    std::int64_t argument = 0;  // the slider position or the number of rounds
    std::uint64_t line = 0;     // where it stood in its script; 0 for one made by a program

    bool operator==(const Command& o) const { return verb == o.verb && argument == o.argument; }
    bool operator!=(const Command& o) const { return !(*this == o); }
};

constexpr std::int64_t kMaxSlider = 10;
constexpr std::int64_t kMaxRounds = 10000000;

// The first bad line of a script and what is wrong with it, in words that quote at most a
// few dozen characters of the line, with anything unprintable escaped.
struct ScriptError {
    std::uint64_t line = 0;
    std::string message;
};

enum class LineKind { Blank, Command, Bad };

// Reads one line of a script, without its newline: a blank line or a comment, a command, or
// a bad line with `error` saying why.
LineKind parseLine(std::string_view text, Command& command, std::string& error);

// Reads a script as its bytes come, from a file, a pipe or memory. A line is refused as soon
// as it grows past kLineLimit bytes, so that an endless line is never held in memory. After
// the first bad line the reader takes nothing more.
class ScriptReader {
public:
    static constexpr std::size_t kLineLimit = 4096;

    // `firstLine` is the number of the first line to come.
    explicit ScriptReader(std::uint64_t firstLine = 1) : line_(firstLine), first_(firstLine) {}

    // Takes the next bytes of the script; false once a line was bad.
    bool feed(std::string_view bytes);
    // The end of the script: reads a last line that has no newline. False if a line was bad.
    bool finish();

    bool failed() const { return failed_; }
    const ScriptError& error() const { return error_; }
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<Command> takeCommands() { return std::move(commands_); }
    // The line the reader has reached: the one being read, or the bad one.
    std::uint64_t line() const { return line_; }

private:
    bool endLine(std::string_view text);
    bool fail(std::string message);

    std::vector<Command> commands_;
    std::string partial_;  // the start of a line whose newline has not come yet
    std::uint64_t line_;
    std::uint64_t first_;
    bool failed_ = false;
    ScriptError error_;
};

}  // namespace replay
