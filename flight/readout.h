#pragma once

#include <string>

namespace flight {

// The speed as the read-out shows it: expanded to 18 significant digits, then cut at the
// first decimal with halves going away from zero, no grouping, never "-0.0".
std::string formatOneDecimal(long double value, const std::string& separator);

// "V: 5,0 m/s"
std::string speedReadout(float vitesse, const std::string& separator);

}  // namespace flight
