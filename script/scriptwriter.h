#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/script.h"

namespace replay {

// One command as a script line, without its newline; what parseLine reads back.
std::string commandText(const Command& command);

// "# " and `text` as a comment line with its newline; anything unprintable is escaped so
// that the comment stays one line.
std::string commentLine(std::string_view text);

// Turns a flight as it happens into script lines: the rounds that pass between two actions
// become `run` lines written before the second one.
class ScriptWriter {
public:
    // One more round since the previous action.
    void round() { ++pending_; }
    std::uint64_t pendingRounds() const { return pending_; }

    // The lines for `action` (not a `run`), each with its newline: first the rounds counted
    // since the previous action, in `run` lines of at most kMaxRounds each.
    std::string action(const Command& action);
    // The lines for the rounds counted since the last action, as at the end of a flight.
    std::string pendingRun();

private:
    std::uint64_t pending_ = 0;
};

}  // namespace replay
