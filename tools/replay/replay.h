#pragma once

#include <istream>
#include <ostream>

namespace replay {

// Plays a script against the flight rules, one JSON line per timer tick on `out`.
// Returns the exit status: 0, or 2 after reporting a bad line on `err`.
int play(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace replay
