/*
 * Answers whether a point of the label lies in one of three letters, each tested as a union or
 * difference of simple shapes. The letters share one top and bottom line, and v grows downwards.
 */
#include "letters.h"

#include "raster.h"

namespace paintpics {
namespace {

constexpr double kTop = -0.33;
constexpr double kBottom = 0.33;

// Half-open, so boxes that share an edge do not both claim it.
bool inBox(double u, double v, double u0, double v0, double u1, double v1) {
    return u >= u0 && u < u1 && v >= v0 && v < v1;
}

bool insideJ(double u, double v) {
    return inBox(u, v, -0.80, kTop, -0.41, kTop + 0.14)           // cap
           || inBox(u, v, -0.57, kTop, -0.41, kBottom)            // stem
           || inBox(u, v, -0.85, kBottom - 0.14, -0.41, kBottom)  // foot
           || inBox(u, v, -0.85, 0.02, -0.69, kBottom);           // hook
}

bool insideO(double u, double v) {
    const double cu = -0.03;
    const double du = u - cu;
    const double outer = (du * du) / (0.28 * 0.28) + (v * v) / (0.33 * 0.33);
    const double inner = (du * du) / (0.12 * 0.12) + (v * v) / (0.18 * 0.18);
    // A ring: inside the large ellipse but not the small one, leaving walls 0.16 wide at the sides
    // and 0.15 at top and bottom.
    return outer < 1 && inner >= 1;
}

bool insideX(double u, double v) {
    static const Polygon down{{0.35, kTop}, {0.52, kTop}, {0.85, kBottom}, {0.68, kBottom}};
    static const Polygon up{{0.68, kTop}, {0.85, kTop}, {0.52, kBottom}, {0.35, kBottom}};
    // Both bars span 0.515 to 0.685 at v = 0; joining them with "or" keeps the crossing solid.
    return insidePolygon(down, u, v) || insidePolygon(up, u, v);
}

}  // namespace

bool insideJox(double u, double v) {
    return insideJ(u, v) || insideO(u, v) || insideX(u, v);
}

}  // namespace paintpics
