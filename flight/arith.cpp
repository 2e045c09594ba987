#include "flight/arith.h"

#include <climits>
#include <cmath>

namespace flight {

int roundHalfEven(Real value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<Real>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<Real>(INT_MIN)) {
        return INT_MIN;
    }
    // floor and the difference are exact in extended precision for this range.
    const Real below = std::floor(value);
    const Real fraction = value - below;
    long long result = static_cast<long long>(below);
    if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0))) {
        ++result;
    }
    return static_cast<int>(result);
}

}  // namespace flight
