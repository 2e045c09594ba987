#pragma once

// The flight arithmetic: every real expression is evaluated in x87 extended precision
// (64-bit significand) and only narrowed to single precision where a flight variable
// stores it. Pixel positions and fuel amounts are rounded half to even from the extended
// value, before any narrowing.

#include <cfloat>
#include <climits>
#include <cmath>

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

// The x87 unit's own rounding to a whole number, in the mode setupArithmetic sets: nearest,
// exact halves to the even neighbour. The value must fit in 64 bits. One store does it, where
// floor and a truncating cast would each switch the control word there and back, and on the
// processors we measured those switches cost more than all the rest of a tick.
inline long long x87Round(Real value) {
    long long result;
    asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
}

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// saturated to the int range so that a craft far off the scene still gets a position.
inline int roundHalfEven(Real value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<Real>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<Real>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(x87Round(value));
}

}  // namespace flight
