#include <gtest/gtest.h>

#include <cmath>

#include "scene/needletip.h"

namespace {

// The rule written out with the C library's long double sine and cosine.
struct Rule {
    explicit Rule(int percentage)
        : a(3.14159265358979323846264338327950288L * percentage / 100),
          sine(std::sin(a)),
          cosine(std::cos(a)) {}
    QPoint tip(int width, int height) const {
        const long double cx = width / 2;
        const long double cy = height - 1;
        return QPoint(static_cast<int>(std::nearbyint(cx * (1 - cosine))),
                      static_cast<int>(std::nearbyint(cy * (1 - sine))));
    }
    long double a;
    long double sine;
    long double cosine;
};

TEST(GaugeNeedleTip, PointsLeftUpAndRightAtTheDialsEnds) {
    EXPECT_EQ(gaugeNeedleTip(91, 42, 0), QPoint(0, 41));
    EXPECT_EQ(gaugeNeedleTip(91, 42, 50), QPoint(45, 0));
    EXPECT_EQ(gaugeNeedleTip(91, 42, 100), QPoint(90, 41));
    EXPECT_EQ(gaugeNeedleTip(91, 42, 25), QPoint(13, 12));
}

// The needle's end on the game's 91 x 42 face at each percentage, 0 to 100: the exact points
// on the dial, worked out to 40 digits and rounded. None lies within 0.004 of a half pixel,
// so no last bit of a sine or a cosine can move one.
constexpr int kGameFaceTips[101][2] = {
    {0, 41},  {0, 40},  {0, 38},  {0, 37},  {0, 36},  {1, 35},  {1, 33},  {1, 32},  {1, 31},
    {2, 30},  {2, 28},  {3, 27},  {3, 26},  {4, 25},  {4, 24},  {5, 22},  {6, 21},  {6, 20},
    {7, 19},  {8, 18},  {9, 17},  {9, 16},  {10, 15}, {11, 14}, {12, 13}, {13, 12}, {14, 11},
    {15, 10}, {16, 9},  {17, 9},  {19, 8},  {20, 7},  {21, 6},  {22, 6},  {23, 5},  {25, 4},
    {26, 4},  {27, 3},  {28, 3},  {30, 2},  {31, 2},  {32, 2},  {34, 1},  {35, 1},  {37, 1},
    {38, 1},  {39, 0},  {41, 0},  {42, 0},  {44, 0},  {45, 0},  {46, 0},  {48, 0},  {49, 0},
    {51, 0},  {52, 1},  {53, 1},  {55, 1},  {56, 1},  {58, 2},  {59, 2},  {60, 2},  {62, 3},
    {63, 3},  {64, 4},  {65, 4},  {67, 5},  {68, 6},  {69, 6},  {70, 7},  {71, 8},  {73, 9},
    {74, 9},  {75, 10}, {76, 11}, {77, 12}, {78, 13}, {79, 14}, {80, 15}, {81, 16}, {81, 17},
    {82, 18}, {83, 19}, {84, 20}, {84, 21}, {85, 22}, {86, 24}, {86, 25}, {87, 26}, {87, 27},
    {88, 28}, {88, 30}, {89, 31}, {89, 32}, {89, 33}, {89, 35}, {90, 36}, {90, 37}, {90, 38},
    {90, 40}, {90, 41},
};

TEST(GaugeNeedleTip, EndsOnTheGameFacesExactPointAtEveryPercentage) {
    for (int percentage = 0; percentage <= 100; ++percentage) {
        const QPoint expected(kGameFaceTips[percentage][0], kGameFaceTips[percentage][1]);
        EXPECT_EQ(gaugeNeedleTip(91, 42, percentage), expected) << percentage << "%";
    }
}

// Every percentage on every face up to 10,000 pixels wide or high: the x of the tip follows
// the width alone and its y the height alone, so one sweep covers both.
TEST(GaugeNeedleTip, FollowsTheRuleOnEveryPercentageAndFaceSize) {
    int differing = 0;
    for (int percentage = 0; percentage <= 100; ++percentage) {
        const Rule byTheRule(percentage);
        for (int extent = 1; extent <= 10000; ++extent) {
            const QPoint tip = gaugeNeedleTip(extent, extent, percentage);
            const QPoint rule = byTheRule.tip(extent, extent);
            if (tip != rule && ++differing <= 5) {
                ADD_FAILURE() << percentage << "% on " << extent << ": " << tip.x() << ","
                              << tip.y() << " where the rule gives " << rule.x() << "," << rule.y();
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
