#include "scene/needletip.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

#if defined(__x86_64__) || defined(__i386__)
// The x87 unit's own sine and cosine. The library's long double sine and cosine are a large
// piece of code and tables that nothing else in the game or the toolkit uses, kept resident
// for a needle redrawn a hundred times a flight; the instruction's last bits can differ from
// them, but on the dial's percentages no pixel does, on faces up to 10,000 pixels.
void sinCos(long double a, long double& sine, long double& cosine) {
    asm("fsincos" : "=t"(cosine), "=u"(sine) : "0"(a));
}
#else
void sinCos(long double a, long double& sine, long double& cosine) {
    sine = std::sin(a);
    cosine = std::cos(a);
}
#endif

// Nearest, exact halves to the even neighbour, as every pixel position is rounded; rint is
// one instruction where nearbyint is a library call, and only the inexact flag tells them
// apart.
int nearest(long double value) {
    return static_cast<int>(std::rint(value));
}

}  // namespace

QPoint gaugeNeedleTip(int width, int height, int percentage) {
    const long double cx = width / 2;
    const long double cy = height - 1;
    const long double a = kPi * percentage / 100;
    long double sine = 0;
    long double cosine = 1;
    sinCos(a, sine, cosine);
    return QPoint(nearest(cx * (1 - cosine)), nearest(cy * (1 - sine)));
}
