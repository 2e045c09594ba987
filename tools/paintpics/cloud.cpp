#include "cloud.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "raster.h"

namespace paintpics {
namespace {

constexpr int kShades = 12;
constexpr int kDarkest = 168;
constexpr int kStep = 6;  // the palest shade stays well clear of the white key colour

struct Puff {
    double cx, cy, r;
};

// Back to front. The engine blast throws the dust outwards, so the billows rise highest
// beside the feet (columns 15 and 55) and stay low under the engine.
constexpr std::array<Puff, 27> kPuffs{{
    {10, 12, 3.5}, {70, 10, 4},   {16, 13, 5.5}, {63, 12, 6.5}, {25, 17, 4.5}, {55, 15, 5},
    {40, 21, 3.5}, {4, 19, 4.5},  {76, 17, 4},   {9, 20, 7},    {20, 21, 6},   {31, 23, 4.5},
    {47, 23, 4},   {59, 20, 6.5}, {71, 21, 6.5}, {37, 24, 3},   {2, 25, 4.5},  {14, 26, 7},
    {27, 26, 5.5}, {40, 27, 5},   {52, 26, 6},   {65, 25, 7.5}, {78, 25, 4},   {33, 31, 6.5},
    {8, 31, 6.5},  {48, 32, 6},   {72, 31, 6.5},
}};

std::uint8_t shadeIndex(double level) {
    const int k = int(std::floor((level - kDarkest) / kStep));
    return std::uint8_t(1 + std::clamp(k, 0, kShades - 1));
}

}  // namespace

IndexedImage paintCloud() {
    std::vector<Rgb> palette{kWhite};
    for (int k = 0; k < kShades; ++k) {
        palette.push_back(grey(kDarkest + k * kStep));
    }
    IndexedImage image(80, 40, palette, 0);
    // Light from the upper left, as on the craft.
    const double lx = -0.48, ly = -0.6, lz = 0.64;
    for (const Puff& p : kPuffs) {
        fillDisc(p.cx, p.cy, p.r, image.width, image.height, [&](int x, int y) {
            const double nx = (x + 0.5 - p.cx) / p.r;
            const double ny = (y + 0.5 - p.cy) / p.r;
            const double d2 = nx * nx + ny * ny;
            const double nz = std::sqrt(std::max(0.0, 1 - d2));
            const double lambert = std::max(0.0, nx * lx + ny * ly + nz * lz);
            double level = kDarkest + 8 + 62 * lambert;
            // A darker rim on the shadowed side keeps each puff distinct where they overlap,
            // while the lit sides melt together.
            if (std::sqrt(d2) * p.r > p.r - 1 && nx * lx + ny * ly < 0.1) {
                level = std::min(level, double(kDarkest + 2 * kStep));
            }
            image.at(x, y) = shadeIndex(level);
        });
    }
    return image;
}

}  // namespace paintpics
