#pragma once

namespace flight {

// Puts the processor's floating-point unit in the mode the flight arithmetic assumes: round to
// nearest with halves to even and, on the x87 unit, a 64-bit significand for every
// intermediate result. Called once at program start.
void setupArithmetic();

}  // namespace flight
