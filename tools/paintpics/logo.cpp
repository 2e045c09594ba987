#include "logo.h"

#include <algorithm>
#include <cmath>

#include "letters.h"

namespace paintpics {
namespace {

constexpr double kCentreX = 22.5;
constexpr double kCentreY = 22.5;
constexpr double kRadius = 21.5;
constexpr int kSub = 4;  // samples per pixel side for the letters

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Where a point of the sphere's disc lies on the label painted round the sphere: the
// letters crowd together towards the rim as the surface turns away (a series for asin).
double unwrap(double t) {
    return t + t * t * t / 6 + 3 * t * t * t * t * t / 40;
}

bool onSphere(int x, int y) {
    const double dx = x + 0.5 - kCentreX;
    const double dy = y + 0.5 - kCentreY;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

// Diffuse light from the upper left plus a tight highlight; nx, ny, nz is the surface normal.
double lambert(double nx, double ny, double nz) {
    const double lx = -0.46, ly = -0.56, lz = 0.69;
    return std::max(0.0, nx * lx + ny * ly + nz * lz);
}

double highlight(double nx, double ny, double nz) {
    // Half-way vector between the light and the eye (0, 0, 1), normalised.
    const double hx = -0.2465, hy = -0.3001, hz = 0.9215;
    double s = std::max(0.0, nx * hx + ny * hy + nz * hz);
    for (int i = 0; i < 5; ++i) {
        s *= s;  // s^32
    }
    return s;
}

std::uint8_t channel(double v) {
    return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

RgbImage paintLogo() {
    RgbImage image(46, 45, kButtonFace);
    const Colour sphere{28, 62, 178};
    const Colour gold{255, 206, 40};
    const Colour ink{70, 34, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!onSphere(x, y)) {
                continue;
            }
            const bool rim = !onSphere(x - 1, y) || !onSphere(x + 1, y) || !onSphere(x, y - 1) ||
                             !onSphere(x, y + 1);
            if (rim) {
                image.at(x, y) = {12, 22, 70};
                continue;
            }
            Colour acc{0, 0, 0};
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double nx = (x + (sx + 0.5) / kSub - kCentreX) / kRadius;
                    const double ny = (y + (sy + 0.5) / kSub - kCentreY) / kRadius;
                    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
                    const double u = unwrap(nx) * 0.95;
                    const double v = unwrap(ny) * 0.95;
                    const double e = 0.075;
                    Colour base = sphere;
                    if (insideJox(u, v)) {
                        base = gold;
                    } else if (insideJox(u - e, v) || insideJox(u + e, v) || insideJox(u, v - e) ||
                               insideJox(u, v + e)) {
                        base = ink;
                    }
                    const double light = 0.22 + 0.85 * lambert(nx, ny, nz);
                    Colour c{base.r * light, base.g * light, base.b * light};
                    c = mix(c, {255, 255, 255}, 0.85 * highlight(nx, ny, nz));
                    acc.r += c.r;
                    acc.g += c.g;
                    acc.b += c.b;
                }
            }
            const double n = kSub * kSub;
            Rgb px{channel(acc.r / n), channel(acc.g / n), channel(acc.b / n)};
            if (px == kButtonFace) {
                px.b = 193;  // never the key colour inside the sphere
            }
            image.at(x, y) = px;
        }
    }
    return image;
}

}  // namespace paintpics
