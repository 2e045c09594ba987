#include "scene/needletip.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Nearest, exact halves to the even neighbour, as every pixel position is rounded.
int nearest(long double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

QPoint gaugeNeedleTip(int width, int height, int percentage) {
    const long double cx = width / 2;
    const long double cy = height - 1;
    const long double a = kPi * percentage / 100;
    return QPoint(nearest(cx * (1 - std::cos(a))), nearest(cy * (1 - std::sin(a))));
}
