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
// round the feet (columns 14 and 56) and lie low under the body (columns 18..52). The
// bottom-left pixel of the shown part, row 27 column 0, stays white: it is the key colour.
constexpr std::array<Puff, 26> kPuffs{{
    {9, 11, 4},    {62, 9, 4.5},  {15, 14, 5.5}, {70, 13, 5},   {56, 14, 6},  {26, 20, 3.5},
    {47, 19, 4},   {5, 18, 5},    {76, 19, 4},   {11, 20, 6.5}, {21, 22, 5},  {36, 24, 3.5},
    {58, 20, 6.5}, {70, 21, 6.5}, {30, 25, 4},   {43, 24, 4.5}, {5, 24, 3.5}, {15, 26, 6.5},
    {25, 27, 5},   {38, 28, 5},   {51, 26, 6},   {64, 26, 7},   {77, 25, 4},  {31, 32, 6.5},
    {10, 33, 6.5}, {52, 33, 7},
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
