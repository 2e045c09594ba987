#include "crash.h"

#include <array>

#include "craft.h"
#include "raster.h"
#include "sprite.h"

namespace paintpics {
namespace {

constexpr int kBurstGroup = 10;
constexpr int kDebrisGroup = 11;

// A ragged star of twelve rays. Their lengths are fixed by hand so the burst looks torn
// rather than regular; the directions are exact unit vectors (steps of 30 degrees), so no
// library trigonometry reaches the output.
Polygon burst(Point c, const std::array<double, 12>& rays, double notch) {
    static constexpr double k = 0.8660254037844386;  // cos 30 degrees
    static constexpr std::array<Point, 12> dir{{{1, 0},
                                                {k, 0.5},
                                                {0.5, k},
                                                {0, 1},
                                                {-0.5, k},
                                                {-k, 0.5},
                                                {-1, 0},
                                                {-k, -0.5},
                                                {-0.5, -k},
                                                {0, -1},
                                                {0.5, -k},
                                                {k, -0.5}}};
    // Half-way between two rays: the unit vector of their sum.
    static constexpr double half = 0.5176380902050415;  // 1 / |a + b| at 30 degrees apart
    Polygon star;
    for (std::size_t i = 0; i < dir.size(); ++i) {
        const Point& a = dir[i];
        const Point& b = dir[(i + 1) % dir.size()];
        star.push_back({c.x + a.x * rays[i], c.y + a.y * rays[i]});
        star.push_back({c.x + (a.x + b.x) * half * notch, c.y + (a.y + b.y) * half * notch});
    }
    return star;
}

}  // namespace

RgbImage paintCrash() {
    Sprite sprite;
    // The descent stage, knocked over to the right.
    sprite.add(transformed(descentStage(), {30.5, 34}, 40.0 / 41, 9.0 / 41, 8, 2));
    // The ascent stage, flung up and to the left.
    sprite.add(transformed(ascentStage(), {30.5, 15}, 12.0 / 13, -5.0 / 13, -9, -2));

    // The burst where the stages tore apart, in front of both.
    const Point centre{29, 25};
    Part flame = fill(burst(centre, {17, 12, 15, 11, 13, 16, 12, 18, 11, 14, 12, 16}, 8.5),
                      {255, 230, 0}, kBurstGroup);
    flame.edge = Rgb{206, 64, 0};
    sprite.add(flame);
    sprite.add(fill(burst(centre, {8, 5.5, 7, 5, 6.5, 7.5, 5.5, 8.5, 5, 6.5, 5.5, 7.5}, 4),
                    {255, 150, 0}, kBurstGroup, Rgb{244, 112, 0}));

    // Flying scraps, light enough to show against the night sky.
    const std::array<Polygon, 5> scraps{{
        {{44, 6}, {48, 4}, {49, 7}, {45, 8}},
        {{48, 19}, {52, 17}, {51, 21}},
        {{2, 30}, {6, 28}, {6, 32}},
        {{45, 30}, {48, 29}, {47, 32}},
        {{34, 2}, {37, 1}, {37, 4}},
    }};
    for (const Polygon& s : scraps) {
        Part scrap = fill(s, grey(168), kDebrisGroup);
        scrap.edge = grey(96);
        sprite.add(scrap);
    }
    return sprite.render(63, 45, kWhite);
}

}  // namespace paintpics
