/*
 * Runs pairs of window frame and free screen area through placeWithin and compares the corner it
 * returns with one worked out by hand.
 */
#include <gtest/gtest.h>

#include "app/window/placement.h"

namespace {

// The rectangles are x, y, width and height; expected is only the new top-left corner, since the
// size is not changed.
struct Case {
    const char* what;
    QRect frame;
    QRect available;
    QPoint expected;
};

// The window's outer frame is 687 x 467 where no desktop frames it.
const Case kCases[] = {
    {"fits where it is", {256, 145, 687, 467}, {0, 0, 1024, 768}, {256, 145}},
    {"fits exactly", {256, 145, 687, 467}, {0, 0, 943, 612}, {256, 145}},
    {"one pixel too far right and down", {256, 145, 687, 467}, {0, 0, 942, 611}, {255, 144}},
    {"panel at the top and left", {256, 145, 687, 467}, {300, 200, 1000, 700}, {300, 200}},
    {"scale 2 on 1600 x 1200", {256, 145, 687, 467}, {0, 0, 800, 600}, {113, 133}},
    {"scale 1.5 on 1296 x 1008", {256, 145, 687, 467}, {0, 0, 864, 672}, {177, 145}},
    {"640 x 480: wider than the screen", {256, 145, 687, 467}, {0, 0, 640, 480}, {0, 13}},
    {"taller and wider than the screen", {256, 145, 687, 467}, {0, 0, 320, 240}, {0, 0}},
    {"second screen on the right", {256, 145, 687, 467}, {1024, 0, 1280, 1024}, {1024, 145}},
    {"title bar off the top", {256, -20, 687, 467}, {0, 0, 1024, 768}, {256, 0}},
};

// One pixel over: 145 + 467 = 612 passes 611, so y becomes 144. Where the window is too wide, its
// left edge stays in view.
TEST(Placement, KeepsTheWindowWholeOnTheFreeAreaMovingItNoMoreThanNeeded) {
    for (const Case& c : kCases) {
        EXPECT_EQ(placeWithin(c.frame, c.available), c.expected) << c.what;
    }
}

}  // namespace
