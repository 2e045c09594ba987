/*
 * Writes commands back as script lines, putting the rounds counted since the previous action in
 * front of the next one.
 */
#include "script/scriptwriter.h"

#include <algorithm>

#include "script/quote.h"

namespace replay {

std::string commandText(const Command& command) {
    switch (command.verb) {
        case Verb::EngineOn:
            return "engine on";
        case Verb::EngineOff:
            return "engine off";
        case Verb::Slider:
            return "slider " + std::to_string(command.argument);
        case Verb::New:
            return "new";
        case Verb::Takeoff:
            return "takeoff";
        case Verb::Run:
            return "run " + std::to_string(command.argument);
        case Verb::Print:
            return "print";
    }
    return {};
}

std::string commentLine(std::string_view text) {
    return "# " + escaped(text) + "\n";
}

std::string ScriptWriter::pendingRun() {
    std::string lines;
    while (pending_ > 0) {
        // The parser refuses a `run` above kMaxRounds, so a longer wait is split: 25000000 rounds
        // become two lines of 10000000 and one of 5000000, and `pending_` ends at 0.
        const std::uint64_t rounds = std::min<std::uint64_t>(pending_, kMaxRounds);
        lines += commandText({Verb::Run, static_cast<std::int32_t>(rounds)}) + "\n";
        pending_ -= rounds;
    }
    return lines;
}

std::string ScriptWriter::action(const Command& action) {
    return pendingRun() + commandText(action) + "\n";
}

}  // namespace replay
