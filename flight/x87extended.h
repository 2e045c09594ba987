#pragma once

// The extended type of the x87 unit: the processor's own 80-bit long double, in the mode
// setupArithmetic sets (64-bit significand, round to nearest with ties to even).

#include <cfloat>

#if !(defined(__x86_64__) || defined(__i386__)) || LDBL_MANT_DIG != 64
#error "the x87 extended type needs an x86 processor whose long double is the 80-bit format"
#endif

namespace flight::x87 {

using Extended = long double;

// The extended number nearest to 0.00001.
constexpr Extended kStepIncrement = 0.00001L;

// One rounding, straight from 64 to 24 bits: fstp to a 32-bit location.
inline float narrow(Extended value) {
    return static_cast<float>(value);
}

// The unit's own rounding to a whole number: nearest, exact halves to the even neighbour. One
// store does it, where floor and a truncating cast would each switch the control word there and
// back, and on the processors we measured those switches cost more than all the rest of a tick.
// The value must fit in 64 bits.
inline long long nearestWhole(Extended value) {
    long long result;
    asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
}

}  // namespace flight::x87
