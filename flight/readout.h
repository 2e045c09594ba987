#pragma once

#include <string>

namespace flight {

// "V: 5,0 m/s": the speed with one decimal as its 18 significant digits read, halves going
// away from zero, no grouping, never "-0.0"; "V: NAN m/s" and "V: INF m/s" for what is not
// a number.
std::string speedReadout(float vitesse, const std::string& separator);

}  // namespace flight
