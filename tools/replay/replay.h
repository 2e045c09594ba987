#pragma once

#include <ostream>
#include <vector>

#include "script/script.h"

namespace replay {

// Plays a checked script against the flight rules, one JSON line per timer tick on `out`.
// Stops as soon as `out` fails.
void play(const std::vector<Command>& script, std::ostream& out);

}  // namespace replay
