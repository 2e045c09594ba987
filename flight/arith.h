#pragma once

// The flight arithmetic: every real expression is evaluated in an extended type with a 64-bit
// binary significand, rounded to nearest with ties to even after every operation, and only
// narrowed to single precision where a flight variable stores it. Pixel positions and fuel
// amounts are rounded half to even from the extended value, before any narrowing.
//
// On x86 the x87 unit does it in hardware. Elsewhere, or when JOX_SOFT_EXTENDED is 1, a
// software type does it bit for bit the same, so that a flight comes out the same everywhere.

#include <cfloat>
#include <climits>

#ifndef JOX_SOFT_EXTENDED
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define JOX_SOFT_EXTENDED 0
#else
#define JOX_SOFT_EXTENDED 1
#endif
#endif

#if JOX_SOFT_EXTENDED
#include "flight/softextended.h"
#else
#include "flight/x87extended.h"
#endif

namespace flight {

#if JOX_SOFT_EXTENDED
namespace extended = soft;
#else
namespace extended = x87;
#endif

using Real = extended::Extended;
using extended::kStepIncrement;
using extended::nearestWhole;

// Narrows an extended result to the single-precision variable that stores it.
inline float store(const Real& value) {
    return extended::narrow(value);
}

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// saturated to the int range so that a craft far off the scene still gets a position.
inline int roundHalfEven(const Real& value) {
    if (value != value) {
        return 0;  // NaN
    }
    if (value >= static_cast<Real>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<Real>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(nearestWhole(value));
}

}  // namespace flight
