#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace paintpics {

struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

// Every pixel is sampled once, at its centre (x + 0.5, y + 0.5): no partial coverage, so
// the pictures stay crisp and never blend into the transparent key colour.
template <typename Plot>
void fillPolygon(const Polygon& poly, int width, int height, Plot plot);

template <typename Plot>
void fillDisc(double cx, double cy, double radius, int width, int height, Plot plot);

// Bresenham between integer end points, both ends included.
template <typename Plot>
void drawLine(int x0, int y0, int x1, int y1, Plot plot);

bool insidePolygon(const Polygon& poly, double x, double y);

int roundToInt(double v);

// Rotation about a pivot by an angle given as an exact cosine/sine pair, so that no
// library trigonometry (whose last bits vary between systems) reaches the output.
Polygon rotated(const Polygon& poly, Point pivot, double cosA, double sinA);
Point rotated(Point p, Point pivot, double cosA, double sinA);
Polygon translated(const Polygon& poly, double dx, double dy);

// Template definitions.

template <typename Plot>
void fillPolygon(const Polygon& poly, int width, int height, Plot plot) {
    if (poly.size() < 3) {
        return;
    }
    double top = poly[0].y;
    double bottom = poly[0].y;
    for (const Point& p : poly) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> crossings;
    for (int y = y0; y <= y1; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Point& a = poly[i];
            const Point& b = poly[(i + 1) % poly.size()];
            // Half-open in y so a vertex on the scan line counts once.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int xa = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int xb =
                std::min(width - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x) {
                plot(x, y);
            }
        }
    }
}

template <typename Plot>
void fillDisc(double cx, double cy, double radius, int width, int height, Plot plot) {
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(cy + radius)));
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(cx + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius) {
                plot(x, y);
            }
        }
    }
}

template <typename Plot>
void drawLine(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace paintpics
