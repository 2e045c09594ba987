// jox-replay: plays a script of player actions and timer rounds against the game's flight
// rules, headless, and prints the state after every tick as one JSON object per line.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "flight/fpu.h"
#include "tools/replay/replay.h"

int main(int argc, char** argv) {
    flight::setupArithmetic();
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: jox-replay [SCRIPT]\n"
                     "Reads the script from SCRIPT, or from standard input without one.\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "jox-replay: cannot read '" << argv[1] << "': " << std::strerror(errno)
                      << '\n';
            return 2;
        }
        const int status = replay::play(file, std::cout, std::cerr);
        if (file.bad()) {
            std::cerr << "jox-replay: error reading '" << argv[1] << "'\n";
            return 2;
        }
        return status;
    }
    return replay::play(std::cin, std::cout, std::cerr);
}
