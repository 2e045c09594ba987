#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

enum class Verb { EngineOn, EngineOff, Slider, New, Takeoff, Run, Print };

struct Command {
    Verb verb;
    long long argument = 0;  // the slider position or the number of rounds
    int line = 0;
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

// Reads one line of a script; false for a blank line or a comment. Throws ScriptError.
bool parseLine(const std::string& text, int line, Command& command);

}  // namespace replay
