#pragma once

#include <optional>
#include <string_view>

#include "flight/board.h"

namespace logbook {

// The word the logbook writes for an ending, one word in lower case such as "success" or
// "takeoff-crash", that the table shows and the flight files keep.
const char* endingName(flight::Ending ending);
// The ending a word names, or nothing for a word that names none (and for "none").
std::optional<flight::Ending> endingNamed(std::string_view name);

// A touchdown of the descent, soft or hard, but not a crash.
bool isLanding(flight::Ending ending);

}  // namespace logbook
