#pragma once

#include <ostream>
#include <vector>

#include "tools/replay/script.h"

namespace replay {

// Plays a checked script against the flight rules, one JSON line per timer tick on `out`.
// Stops as soon as `out` fails.
void play(const std::vector<Command>& script, std::ostream& out);

}  // namespace replay
