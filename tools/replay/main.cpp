// jox-replay: plays a script of player actions and timer rounds against the game's flight
// rules, headless, and prints the state after every tick as one JSON object per line.

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <ostream>
#include <string>

#include "flight/fpu.h"
#include "tools/replay/checkedoutput.h"
#include "script/quote.h"
#include "tools/replay/replay.h"
#include "script/scriptfile.h"

namespace {

constexpr int kCannotWrite = 1;
constexpr int kBadInput = 2;

const char kUsage[] =
    "Usage: jox-replay [OPTION] [SCRIPT]\n"
    "Plays a script of player actions against the flight rules of JOX, without a window,\n"
    "and prints the state after every timer tick as one JSON object per line.\n"
    "SCRIPT is a file; without one, or with -, the script comes from standard input.\n"
    "The whole script is checked before anything is played.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the script was played, 1 when the output could not be written,\n"
    "2 for a bad command line, or a script that cannot be read or has a bad line.\n";

int refuse(const std::string& message) {
    std::cerr << "jox-replay: " << message << '\n';
    return kBadInput;
}

// Everything goes out through `output`; a failure there, even on the final close, is
// reported and ends with status 1.
template <typename Write>
int writeAll(Write write) {
    replay::CheckedOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    write(out);
    out.flush();
    if (!output.close()) {
        std::cerr << "jox-replay: cannot write standard output: " << std::strerror(output.error())
                  << '\n';
        return kCannotWrite;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    flight::setupArithmetic();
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
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return refuse("unknown option " + replay::quoted(arg) +
                          "\nTry 'jox-replay --help' for more information.");
        } else if (havePath) {
            return refuse("one script at a time, not also " + replay::quoted(arg));
        } else {
            path = arg;
            havePath = true;
        }
    }
    const replay::LoadedScript script = replay::loadScript(path);
    if (!script.error.empty()) {
        return refuse(script.error);
    }
    return writeAll([&script](std::ostream& out) { replay::play(script.commands, out); });
}
