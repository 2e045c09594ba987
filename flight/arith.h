#pragma once

// The flight arithmetic: every real expression is evaluated in x87 extended precision
// (64-bit significand) and only narrowed to single precision where a flight variable
// stores it. Pixel positions and fuel amounts are rounded half to even from the extended
// value, before any narrowing.

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "JOX needs x86-64: its flight arithmetic relies on the x87 80-bit long double "
              "with a 64-bit significand");

namespace flight {

using Real = long double;

// The tick increment, the extended number nearest to 0.00001.
constexpr Real kStepIncrement = 0.00001L;

// Narrows an extended result to the single-precision variable that stores it.
inline float store(Real value) {
    return static_cast<float>(value);
}

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// saturated to the int range so that a craft far off the scene still gets a position.
int roundHalfEven(Real value);

}  // namespace flight
