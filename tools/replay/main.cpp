// jox-replay: plays a script of player actions and timer rounds against the game's flight
// rules, headless, and prints the state after every tick as one JSON object per line.

#include <functional>
#include <iostream>
#include <new>
#include <ostream>
#include <string>

#include "flight/fpu.h"
#include "script/quote.h"
#include "script/script.h"
#include "script/scriptfile.h"
#include "tools/common/standardoutput.h"
#include "tools/common/toolstart.h"
#include "tools/replay/replay.h"

namespace {

constexpr const char* kName = "jox-replay";
constexpr int kBadInput = 2;

const char kUsage[] =
    "Usage: jox-replay [OPTION] [SCRIPT]\n"
    "Plays a script of player actions against the flight rules of JOX, without a window,\n"
    "and prints the state after every timer tick as one JSON object per line.\n"
    "SCRIPT is a file; without one, or with -, the script comes from standard input.\n"
    "The whole script is checked before anything is played; it may have at most\n"
    "1000000 lines of at most 4096 bytes each.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the script was played, 1 when the output could not be written,\n"
    "2 for a bad command line, a script that cannot be read, is too long or has a bad\n"
    "line, or too little memory.\n";
// The help text spells out both limits as literals, so changing either constant stops the build
// until the text is changed with it.
static_assert(replay::kMaxScriptLines == 1000000 && replay::ScriptReader::kLineLimit == 4096,
              "the help tells the limits of a script");

// Returns the exit status so that a caller can report and leave in one statement. The message goes
// to standard error, which keeps it out of the JSON lines.
int refuse(const std::string& message) {
    std::cerr << "jox-replay: " << message << '\n';
    return kBadInput;
}

int writeAll(const std::function<void(std::ostream&)>& write) {
    return tools::writeStandardOutput(kName, write);
}

// Arguments are handled strictly from left to right, so the first one that settles the outcome
// wins: `--help --bad` prints the help, while `--bad --help` is refused.
int replayMain(int argc, char** argv) {
    std::string path = "-";
    bool havePath = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && (arg == "-h" || arg == "--help")) {
            return writeAll([](std::ostream& out) { out << kUsage; });
        }
        if (options && (arg == "-v" || arg == "--version")) {
            return writeAll([](std::ostream& out) { out << "jox-replay " JOX_VERSION "\n"; });
        }
        // Everything after the first `--` is a script name, even with a leading dash. A lone `-`
        // has size 1, so it passes the option test below and becomes the path.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return refuse("unknown option " + replay::quoted(arg) +
                          "\nTry 'jox-replay --help' for more information.");
        } else if (havePath) {
            // A separate flag is needed because `path` starts out as "-": comparing against that
            // default would miss an explicit `-` followed by a second script.
            return refuse("one script at a time, not also " + replay::quoted(arg));
        } else {
            path = arg;
            havePath = true;
        }
    }
    // Loading finishes before any output begins, so a script with an error gives status 2 and not
    // a single state line.
    const replay::LoadedScript script = replay::loadScript(path);
    if (!script.error.empty()) {
        return refuse(script.error);
    }
    return writeAll([&script](std::ostream& out) { replay::play(script.commands, out); });
}

}  // namespace

int main(int argc, char** argv) {
    tools::startTool(kName);
    flight::setupArithmetic();
    try {
        return replayMain(argc, argv);
    } catch (const std::bad_alloc&) {
        tools::outOfMemory();
    }
}
