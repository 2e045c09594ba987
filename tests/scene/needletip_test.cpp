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
