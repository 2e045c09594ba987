#pragma once

#include <optional>

namespace logbook {

// Answers the logbook's command lines without a window, before the game's own are read:
//   jox --logbook                    the table of the flights kept, on standard output
//   jox --logbook --export N FILE    flight N as a script in FILE ("-": standard output)
// Returns the exit status when the command line was one of those (0 done, 1 output that
// cannot be written, 2 a bad command line or no flight N), or nothing when it names neither
// option, so that the game starts.
std::optional<int> runLogbookCommand(int argc, char** argv);

}  // namespace logbook
