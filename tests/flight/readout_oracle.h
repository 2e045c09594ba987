#pragma once

#include <string>

namespace jox_test {

// The speed's number as the read-out must show it, worked out the long way: the value
// expanded to 18 significant digits, then cut at the first decimal with halves going away
// from zero, no grouping, never "-0.0", "NAN" and "INF" for what is not a number. Slow and
// general, for any extended value: the oracle the game's fast read-out is held to.
std::string formatOneDecimal(long double value, const std::string& separator);

}  // namespace jox_test
