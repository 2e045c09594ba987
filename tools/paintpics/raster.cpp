/*
 * Plain geometry for the painters: a point-in-polygon test, rounding, and moves that return new
 * points and leave their input alone.
 */
#include "raster.h"

namespace paintpics {

// Even-odd rule: each edge crossed to the right of the point flips the answer. A horizontal edge
// never passes the y test, so the division is never by zero.
bool insidePolygon(const Polygon& poly, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
            if (x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                inside = !inside;
            }
        }
    }
    return inside;
}

int roundToInt(double v) {
    // Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return static_cast<int>(std::floor(v + 0.5));
}

Point rotated(Point p, Point pivot, double cosA, double sinA) {
    const double dx = p.x - pivot.x;
    const double dy = p.y - pivot.y;
    return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA};
}

Polygon rotated(const Polygon& poly, Point pivot, double cosA, double sinA) {
    Polygon out;
    out.reserve(poly.size());
    for (const Point& p : poly) {
        out.push_back(rotated(p, pivot, cosA, sinA));
    }
    return out;
}

Polygon translated(const Polygon& poly, double dx, double dy) {
    Polygon out;
    out.reserve(poly.size());
    for (const Point& p : poly) {
        out.push_back({p.x + dx, p.y + dy});
    }
    return out;
}

}  // namespace paintpics
