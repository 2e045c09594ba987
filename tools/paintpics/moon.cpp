#include "moon.h"

#include <algorithm>
#include <array>

#include "random.h"
#include "raster.h"

namespace paintpics {
namespace {

constexpr int kSkyShades = 8;
constexpr int kStarShades = 16;
constexpr int kGroundShades = 64;
constexpr int kSkyBase = 0;
constexpr int kStarBase = kSkyBase + kSkyShades;
constexpr int kGroundBase = kStarBase + kStarShades;
constexpr int kGroundDarkest = 96;
constexpr int kGroundStep = 2;

std::vector<Rgb> moonPalette() {
    std::vector<Rgb> pal;
    for (int k = 0; k < kSkyShades; ++k) {
        pal.push_back({std::uint8_t(3 + k), std::uint8_t(3 + k), std::uint8_t(9 + 2 * k)});
    }
    for (int k = 0; k < kStarShades; ++k) {
        const int v = 70 + k * 185 / (kStarShades - 1);
        pal.push_back({std::uint8_t(v), std::uint8_t(v), std::uint8_t(std::min(255, v + 12))});
    }
    for (int k = 0; k < kGroundShades; ++k) {
        pal.push_back(grey(kGroundDarkest + k * kGroundStep));
    }
    return pal;
}

std::uint8_t groundIndex(double level) {
    const int k = roundToInt((level - kGroundDarkest) / kGroundStep);
    return std::uint8_t(kGroundBase + std::clamp(k, 0, kGroundShades - 1));
}

// A smooth bump of height 1 at c, zero beyond c +- w: (1 - t^2)^2, no trigonometry.
double bump(double x, double c, double w) {
    const double t = (x - c) / w;
    if (t <= -1 || t >= 1) {
        return 0;
    }
    const double u = 1 - t * t;
    return u * u;
}

// Height of the ground above the lowest horizon row, in pixels.
double relief(double x) {
    return 7.3 * bump(x, 9, 52)       // the rise near the left edge
           + 1.2 * bump(x, 36, 9)     // a knoll on its shoulder
           + 1.3 * bump(x, 92, 30)    // gentle swells
           + 0.8 * bump(x, 128, 14)   //
           + 0.9 * bump(x, 160, 26)   //
           + 1.8 * bump(x, 211, 13)   // a crater's rims on the skyline
           + 1.6 * bump(x, 236, 12)   //
           + 2.8 * bump(x, 284, 24);  // a low shoulder at the right edge
}

int horizonRow(int column) {
    const int row = kLowestHorizon - roundToInt(relief(column + 0.5));
    return std::clamp(row, kHighestGround, kLowestHorizon);
}

struct Crater {
    double cx, cy, a, b;  // centre and half-axes: flattened by the low viewpoint
};

constexpr std::array<Crater, 5> kCraters{{
    {52, 437.5, 22, 4.2},
    {244, 436, 14, 2.8},
    {12, 446, 16, 3.5},
    {276, 433.5, 6, 1.4},
    {200, 444, 12, 2.5},
}};

// Sun low on the left: faces turned left are lit, the far inner wall of a crater catches
// the light, the near inner wall lies in shadow.
double craterShade(double x, double y) {
    double shade = 0;
    for (const Crater& c : kCraters) {
        const double dx = (x - c.cx) / c.a;
        const double dy = (y - c.cy) / c.b;
        const double d2 = dx * dx + dy * dy;
        if (d2 < 1) {
            shade += dx < 0.15 ? -38 : 18;
        } else if (d2 < 1.7) {
            shade += dx < 0 ? 16 : -8;
        }
    }
    return shade;
}

void paintSky(IndexedImage& image) {
    for (int y = 0; y < kMoonHeight; ++y) {
        const auto shade = std::uint8_t(kSkyBase + y * kSkyShades / (kLowestHorizon + 1));
        for (int x = 0; x < kMoonWidth; ++x) {
            image.at(x, y) = std::min<std::uint8_t>(shade, kSkyShades - 1);
        }
    }
    Random rng(1969);
    for (int i = 0; i < 64; ++i) {
        const int x = rng.range(1, kMoonWidth - 2);
        const int y = rng.range(1, 400);
        // Most stars faint, a few bright ones with a glint.
        const double u = rng.unit();
        const int shade = std::min(kStarShades - 1, int(u * u * u * kStarShades * 1.4));
        image.at(x, y) = std::uint8_t(kStarBase + shade);
        if (shade >= kStarShades - 3) {
            const auto glint = std::uint8_t(kStarBase + shade / 3);
            image.at(x - 1, y) = glint;
            image.at(x + 1, y) = glint;
            image.at(x, y - 1) = glint;
            image.at(x, y + 1) = glint;
        }
    }
}

void paintGround(IndexedImage& image) {
    for (int x = 0; x < kMoonWidth; ++x) {
        const int top = horizonRow(x);
        const double slope = relief(x + 1.5) - relief(x - 0.5);
        for (int y = top; y < kMoonHeight; ++y) {
            double level = 166 + 2.2 * (y - kLowestHorizon);
            level += 26 * slope;
            // Streaks drawn out sideways by the grazing view, and fine grain.
            level += 16 * (cellNoise(x / 7, y / 2, 11) - 0.5);
            level += 8 * (cellNoise(x, y, 23) - 0.5);
            level += craterShade(x + 0.5, y + 0.5);
            if (y == top) {
                level += 18;  // the sunlit crest against the sky
            }
            image.at(x, y) = groundIndex(level);
        }
    }
    // Scattered stones: a lit top over a shadow, away from the landing spot.
    Random rng(1972);
    for (int i = 0; i < 9; ++i) {
        int x = rng.range(2, kMoonWidth - 3);
        if (x > 90 && x < 186) {
            x = (x * 7) % 80 + (x < 138 ? 4 : 196);
        }
        const int y = rng.range(kLowestHorizon + 2, 439);
        image.at(x, y) = groundIndex(214);
        image.at(x + 1, y) = groundIndex(150);
        image.at(x, y + 1) = groundIndex(110);
        image.at(x + 1, y + 1) = groundIndex(100);
    }
}

}  // namespace

IndexedImage paintMoon() {
    IndexedImage image(kMoonWidth, kMoonHeight, moonPalette());
    paintSky(image);
    paintGround(image);
    return image;
}

}  // namespace paintpics
