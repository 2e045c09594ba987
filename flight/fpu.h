#pragma once

namespace flight {

// Puts the x87 unit in the mode the flight arithmetic assumes: round to nearest with halves
// to even, 64-bit significand for every intermediate result. Called once at program start.
void setupArithmetic();

}  // namespace flight
