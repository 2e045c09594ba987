#pragma once

// The best flight over a short window of ticks, by trying every setting on every tick of it:
// what the pilot's searches must find there too.

#include <optional>
#include <vector>

#include "tools/pilot/plan.h"

namespace jox_test {

// Every descent from `from` with any setting (the engine off, or on at 0 to 9) on each tick
// up to `from.lastBurn` and the engine off after it, flown to its report: the best soft
// landing, through `tried` how many flights there were and through `all` how every soft
// landing ended.
std::optional<pilot::Found> bestLandingByBruteForce(const pilot::Start& from, long long& tried,
                                                    std::vector<pilot::Outcome>& all);

// Every climb from `from` with any slider position on each tick up to `from.lastBurn` and no
// thrust after it: the best rescue, and every rescue.
std::optional<pilot::Found> bestClimbByBruteForce(const pilot::Start& from, long long& tried,
                                                  std::vector<pilot::Outcome>& all);

}  // namespace jox_test
