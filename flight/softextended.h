#pragma once

// The extended type in software, for processors without the x87 unit: a 64-bit binary
// significand, a 15-bit exponent and rounding to nearest with ties to even, as Boost's
// cpp_bin_float_double_extended provides them. Every operation is rounded on its own (the
// type has no expression templates), so a flight computes in it what the x87 unit computes.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/version.hpp>

// Boost 1.74's subtraction rounds wrongly when the smaller operand is 2^65 times smaller and
// the larger one has an odd significand (it keeps no sticky bit there); 1.81 rounds it right.
static_assert(BOOST_VERSION >= 108100,
              "the software extended type needs Boost 1.81 or newer (Debian: libboost1.81-dev)");

namespace flight::soft {

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

// The extended number nearest to 0.00001: 0xA7C5AC471B478423 * 2^-80, built from its exact
// parts, since a long double literal may have any precision on this processor.
inline const Extended kStepIncrement = ldexp(Extended(0xA7C5AC471B478423ULL), -80);

// One rounding from 64 to 24 bits, subnormals included: Boost rounds to the float's precision
// first and then assembles the float from bits that it holds exactly.
inline float narrow(const Extended& value) {
    return value.convert_to<float>();
}

// Nearest whole number, exact halves to the even neighbour; the value must fit in 64 bits.
// The fraction is taken from the magnitude, where taking off the whole part is exact.
inline long long nearestWhole(const Extended& value) {
    const Extended magnitude = abs(value);
    const Extended whole = trunc(magnitude);
    const Extended fraction = magnitude - whole;
    auto result = whole.convert_to<long long>();
    const Extended half = 0.5f;
    if (fraction > half || (fraction == half && (result & 1) != 0)) {
        ++result;
    }
    return value < 0 ? -result : result;
}

}  // namespace flight::soft
