// jox-pilot: finds, on the game's own rules, the soft landing that leaves the most fuel and
// then the climb to the command module that leaves the most of the rest, and writes them as
// flight files for jox-replay and the window.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <new>
#include <string>

#include "flight/fpu.h"
#include "script/quote.h"
#include "tools/common/standardoutput.h"
#include "tools/common/toolstart.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/workers.h"

namespace {

// Turns a command line into one pilot search, a printed report and up to two flight files. Control
// runs from main into pilotMain, which parses, opens the requested outputs, searches, reports and
// then writes. The order matters: a bad argument or path ends the run before the long search
// begins, and nothing goes into a file until there is a result. The exit status is 2 for a refused
// command line and 1 when a file cannot be written or no flight exists; otherwise it is whatever
// printing to standard output returned.
constexpr const char* kName = "jox-pilot";

constexpr const char* kUsage =
    "usage: jox-pilot [--landing FILE] [--climb FILE] [--threads N]\n"
    "Finds the soft landing that leaves the most fuel, then the climb to the rescue that\n"
    "leaves the most of the rest, and prints what they leave.\n"
    "  --landing FILE  writes the landing as a flight file (replay script)\n"
    "  --climb FILE    writes the landing, the take-off and the climb as one flight file\n"
    "                  (given the same FILE as --landing, that one file)\n"
    "  --threads N     searches on N threads (1 to 256; default: one a core)\n";

// An empty path means that file was not asked for, which works because parse refuses empty values.
struct Options {
    std::string landing;
    std::string climb;
    // The default does not go through the check in positive, so a machine with more than 256 cores
    // starts with its full count.
    int threads = pilot::coreCount();
    bool help = false;
};

// Digits only, so signs and spaces are refused, and at most three of them, so std::stoi cannot
// overflow or throw. "007" gives 7; "0" and "300" are refused by the range, though `value` has
// been overwritten by then.
bool positive(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::stoi(text);
    return value >= 1 && value <= 256;
}

// False, with a message, for a command line it does not take.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            // Wins at once: arguments after it are not looked at, while a mistake before it has
            // already failed.
            o.help = true;
            return true;
        }
        if (arg != "--landing" && arg != "--climb" && arg != "--threads") {
            std::cerr << "jox-pilot: unknown argument '" << replay::escaped(arg) << "'\n" << kUsage;
            return false;
        }
        if (i + 1 == argc || std::string(argv[i + 1]).empty()) {
            std::cerr << "jox-pilot: " << arg << " needs a value\n";
            return false;
        }
        // Whatever follows an option is its value, even when it begins with dashes. A repeated
        // option keeps the last value.
        const std::string value = argv[++i];
        if (arg == "--landing") {
            o.landing = value;
        } else if (arg == "--climb") {
            o.climb = value;
        } else if (!positive(value, o.threads)) {
            std::cerr << "jox-pilot: --threads takes 1 to 256, not '" << replay::escaped(value)
                      << "'\n";
            return false;
        }
    }
    return true;
}

// A flight file, opened before the search so that a path it cannot write fails at once.
struct Output {
    std::string path;
    std::ofstream file;

    bool open() {
        // Truncation empties an existing file here, before the search has found anything to put in
        // it.
        file.open(path, std::ios::binary | std::ios::trunc);
        return check();
    }
    bool close() {
        // Closing flushes what is still buffered, so a full disk may show only now. A failure in
        // an earlier write also stays in the stream's state and is caught by the same check.
        file.close();
        return check();
    }
    bool check() {
        if (!file) {
            // Saved first, since the output to std::cerr may itself change errno.
            const int reason = errno;
            std::cerr << "jox-pilot: cannot write '" << replay::escaped(path)
                      << "': " << std::strerror(reason) << '\n';
        }
        return static_cast<bool>(file);
    }
};

// The bounds count fuel burnt, so each is subtracted to give fuel left: with 1200 units after
// landing and a climbBound of 300, no climb can leave more than 900.
void report(std::ostream& out, const pilot::Best& best) {
    const pilot::Outcome& l = best.landing.outcome;
    const pilot::Outcome& c = best.climb.outcome;
    out << std::fixed << std::setprecision(2);
    out << "landing: " << l.fuel << " units of fuel left, touchdown at " << l.speed
        << " m/s, report on tick " << l.ticks << "; no soft landing can leave more than "
        << 2000 - best.landingBound << "\n"
        << "climb: " << c.fuel << " units left, rescue on tick " << c.ticks
        << " of the climb; no climb from that touchdown can leave more than "
        << l.fuel - best.climbBound << "\n"
        << "flights tried: landing " << best.landingEffort.flown + best.landingEffort.cut << " ("
        << best.landingEffort.flown << " flown to their report, " << best.landingEffort.cut
        << " cut short by the bound), climb " << best.climbEffort.flown + best.climbEffort.cut
        << " (" << best.climbEffort.flown << " flown, " << best.climbEffort.cut
        << " ruled out or cut short by the bound)\n";
}

int pilotMain(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    if (options.help) {
        return tools::writeStandardOutput(kName, [](std::ostream& out) { out << kUsage; });
    }
    // The whole flight holds the landing: one path for both writes it once.
    if (options.landing == options.climb) {
        options.landing.clear();
    }
    Output landing{options.landing, {}};
    Output climb{options.climb, {}};
    if ((!landing.path.empty() && !landing.open()) || (!climb.path.empty() && !climb.open())) {
        return 1;
    }
    const std::optional<pilot::Best> best = pilot::findBest(options.threads);
    if (!best) {
        std::cerr << "jox-pilot: the rules allow no soft landing followed by a rescue\n";
        return 1;
    }
    // The files are what the search was for: they are written even when the report cannot be.
    const int reported =
        tools::writeStandardOutput(kName, [&best](std::ostream& out) { report(out, *best); });
    // A failed close returns 1 at once, so the climb file is left without its flight.
    if (!landing.path.empty()) {
        pilot::writeLanding(landing.file, *best);
        if (!landing.close()) {
            return 1;
        }
    }
    if (!climb.path.empty()) {
        pilot::writeLandingAndClimb(climb.file, *best);
        if (!climb.close()) {
            return 1;
        }
    }
    return reported;
}

}  // namespace

int main(int argc, char** argv) {
    tools::startTool(kName);
    // Sets the mode for this thread before any flight is computed; runJobs does the same on each
    // thread it starts.
    flight::setupArithmetic();
    try {
        return pilotMain(argc, argv);
    } catch (const std::bad_alloc&) {
        tools::outOfMemory();
    }
}
