/*
 * Holds the sizing arithmetic to values worked out by hand, without opening a window. The
 * functions form a chain: roomFor gives the room a screen leaves, frameAround the size of the
 * frame, and fitScale takes both to choose a scale from a quarter to 1, which scaledSize turns
 * into whole pixels. One test runs that chain for a Wayland output; fullScreenScale is tested
 * apart, from the screen's size alone. The tables share kWindow, so changing it invalidates their
 * expected numbers.
 */
#include <gtest/gtest.h>

#include "app/start/screenfit.h"

namespace {

constexpr QSize kWindow{687, 467};

// The frame is the total it adds to the width and to the height, not the thickness of one side.
struct Case {
    const char* what;
    QSize frame;
    QSize available;
    double scale;
};

// Worked by hand: the larger hundredth at which 687 x 467 plus the frame still fits.
const Case kCases[] = {
    {"roomy screen", {0, 0}, {1280, 1024}, 1.0},
    {"fits exactly, unframed", {0, 0}, {687, 467}, 1.0},
    {"fits exactly, framed", {10, 30}, {697, 497}, 1.0},
    {"one pixel too narrow", {0, 0}, {686, 467}, 0.99},
    {"640 x 480 unframed: 640 / 687 = 0.931", {0, 0}, {640, 480}, 0.93},
    {"640 x 480 framed: 636 / 687 = 0.925", {4, 4}, {640, 480}, 0.92},
    {"640 x 480 with a 40-pixel title bar: 440 / 467 = 0.942", {0, 40}, {640, 480}, 0.93},
    {"a tall panel takes the height: 300 / 467 = 0.642", {0, 0}, {1024, 300}, 0.64},
    {"scale 2 on 1280 x 960: 640 x 480 to the window", {12, 40}, {640, 480}, 0.91},
    {"exact hundredth: 0.5 of the window", {0, 0}, {344, 234}, 0.5},
    {"too small to play: kept at a quarter", {0, 0}, {100, 80}, 0.25},
    {"frame larger than the screen", {700, 0}, {640, 480}, 0.25},
    {"no screen known", {0, 0}, {0, 0}, 1.0},
};

// The tighter direction decides: with the 40-pixel title bar the height would allow 0.94, but 640
// / 687 = 0.931 across brings it to 0.93.
TEST(ScreenFit, ShrinksTheWindowJustEnoughToBeWholeFrameIncluded) {
    for (const Case& c : kCases) {
        EXPECT_DOUBLE_EQ(fitScale(kWindow, c.frame, c.available), c.scale) << c.what;
    }
}

// At the chosen scale the window, rounded up to whole pixels, fits; a hundredth more would not.
TEST(ScreenFit, TheScaledWindowFitsAndAHundredthMoreWouldNot) {
    for (const Case& c : kCases) {
        const double scale = fitScale(kWindow, c.frame, c.available);
        // At the limits the rule does not hold: 1 is not exceeded even with room to spare, and a
        // quarter is kept even where 172 x 117 is too large for the screen.
        if (scale >= 1.0 || scale <= 0.25) {
            continue;
        }
        const QSize at = scaledSize(kWindow, scale) + c.frame;
        EXPECT_TRUE(at.width() <= c.available.width() && at.height() <= c.available.height())
            << c.what;
        // One direction too large is enough. At 0.94 the width is 645.78, so 646 pixels, which is
        // over 640 while the height may still fit.
        const QSize more = scaledSize(kWindow, scale + 0.01) + c.frame;
        EXPECT_TRUE(more.width() > c.available.width() || more.height() > c.available.height())
            << c.what;
    }
}

struct Size {
    double scale;
    QSize expected;
};

// Sizes are rounded up, not to the nearest: 632.04 becomes 633, as 632 would cut off part of the
// last column.
TEST(ScreenFit, ScaledSizeLeavesNoPixelOut) {
    const Size kSizes[] = {
        {1.0, {687, 467}},  {0.93, {639, 435}},  // 638.91 x 434.31
        {0.92, {633, 430}},                      // 632.04 x 429.64
        {0.5, {344, 234}},                       // 343.5 x 233.5
        {0.25, {172, 117}},                      // 171.75 x 116.75
    };
    for (const Size& s : kSizes) {
        EXPECT_EQ(scaledSize(kWindow, s.scale), s.expected) << s.scale;
    }
}

struct Room {
    const char* what;
    QSize whole;
    QSize available;
    bool barsTold;
    QSize room;
};

// The guess of 48 pixels is taken off only when the bars are not told and the free area equals the
// whole output: 480 gives 432, but 560 of 600 stays. An output 40 high gives 0, not a negative
// height.
TEST(ScreenFit, RoomIsKeptForTheDesktopsBarsWhereThePlatformCannotTellThem) {
    const Room kRooms[] = {
        {"X11, bare screen: all of it", {640, 480}, {640, 480}, true, {640, 480}},
        {"X11, a panel told by the window manager", {800, 600}, {800, 568}, true, {800, 568}},
        {"Wayland, the whole output reported: the bars' height kept",
         {640, 480},
         {640, 480},
         false,
         {640, 432}},
        {"Wayland, a free area that is told is taken as told",
         {800, 600},
         {800, 560},
         false,
         {800, 560}},
        {"Wayland, an output lower than the bars", {200, 40}, {200, 40}, false, {200, 0}},
        {"no screen known", {0, 0}, {0, 0}, false, {0, 0}},
    };
    for (const Room& r : kRooms) {
        EXPECT_EQ(roomFor(r.whole, r.available, r.barsTold), r.room) << r.what;
    }
}

// The margins are left, top, right and bottom; the frame is their sums, so {1, 22, 3, 4} gives 1 +
// 3 = 4 by 22 + 4 = 26.
struct Frame {
    const char* what;
    QMargins reported;
    bool framesTold;
    QSize frame;
};

TEST(ScreenFit, TheFrameIsTheReportedOneOrTheGuessWhereTheDesktopMayDrawItsOwn) {
    const Frame kFrames[] = {
        {"X11 window manager's frame", {1, 22, 3, 4}, true, {4, 26}},
        {"X11 with no window manager: no frame", {0, 0, 0, 0}, true, {0, 0}},
        {"Wayland, the toolkit's own title bar", {3, 30, 3, 3}, false, {6, 33}},
        {"Wayland, none drawn by the toolkit: the compositor may",
         {0, 0, 0, 0},
         false,
         kFrameGuess},
    };
    for (const Frame& f : kFrames) {
        EXPECT_EQ(frameAround(f.reported, f.framesTold), f.frame) << f.what;
    }
}

// On a 640 x 480 Wayland output the game's window, with the toolkit's title bar, leaves the
// room for the bars free: 432 less the 33 of the frame is 399, 399 / 467 = 0.854.
TEST(ScreenFit, AWaylandOutputOf640By480ScalesTheWindowBelowTheBars) {
    const QSize room = roomFor({640, 480}, {640, 480}, false);
    const double scale = fitScale(kWindow, frameAround({3, 30, 3, 3}, false), room);
    EXPECT_DOUBLE_EQ(scale, 0.85);
    // 467 x 0.85 = 396.95 becomes 397; with 33 for the frame and 48 for the bars that is 478,
    // within 480.
    EXPECT_LE(scaledSize(kWindow, scale).height() + 33 + kDesktopBarsGuess, 480);
}

}  // namespace

// Worked by hand: the largest whole factor where 687 x 467 fits, the hundredth below 1 where
// it does not fit at all.
TEST(ScreenFit, FullScreenTakesTheLargestWholeFactorOrShrinksToFit) {
    // Unlike fitScale this goes above 1, but only in whole steps: 2747 / 687 is just under 4 and
    // gives 3.
    const struct {
        QSize screen;
        double scale;
    } cases[] = {
        {{1920, 1080}, 2.0},  // 2.79 across, 2.31 down
        {{1280, 800}, 1.0},   // 1.71 down
        {{687, 467}, 1.0},    // exactly
        {{2748, 1868}, 4.0},  // exactly four times
        {{2747, 1868}, 3.0},  // a pixel short of four times across
        {{3840, 2160}, 4.0},  // 4.62 down
        {{640, 480}, 0.93},   // 640 / 687 = 0.931
        {{1024, 300}, 0.64},  // 300 / 467 = 0.642
        {{0, 0}, 1.0},        // no screen known
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fullScreenScale(kWindow, c.screen), c.scale)
            << c.screen.width() << "x" << c.screen.height();
    }
}
