#include "scene/imagecontrol.h"

#include "tests/scene/rendering.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xffffffff;

// Picture number k: every pixel tells where it came from, and none is white.
QRgb patternPixel(int k, int x, int y) {
    return qRgb(x * 3 % 250, y * 3 % 250, 30 + 40 * k);
}

QImage patternPicture(int k, QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixel(x, y, patternPixel(k, x, y));
        }
    }
    return picture;
}

QImage plainPicture(QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
}

struct ClipCase {
    QSize control;
    std::vector<QSize> pictures;  // drawn in this order
};

class ImageClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ImageClipping, SurfaceKeepsItsSizeAndTheLastPictureCoveringEachPixel) {
    const ClipCase& c = GetParam();
    ImageControl control;
    control.resize(c.control);
    EXPECT_TRUE(control.surface().isNull());

    for (std::size_t k = 0; k < c.pictures.size(); ++k) {
        control.draw(patternPicture(static_cast<int>(k), c.pictures[k]));
    }

    const QImage& surface = control.surface();
    ASSERT_EQ(surface.size(), c.control);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            QRgb expected = kWhite;
            for (std::size_t k = 0; k < c.pictures.size(); ++k) {
                if (x < c.pictures[k].width() && y < c.pictures[k].height()) {
                    expected = patternPixel(static_cast<int>(k), x, y);
                }
            }
            ASSERT_EQ(surface.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameSizes, ImageClipping,
    ::testing::Values(ClipCase{{54, 43}, {{54, 45}, {63, 45}}},  // jox, then the crash
                      ClipCase{{54, 43}, {{63, 45}, {54, 31}}},  // a smaller picture keeps the rest
                      ClipCase{{54, 43}, {{54, 31}}},            // module with the ascent stage
                      ClipCase{{63, 18}, {{54, 23}}},            // base with the descent stage
                      ClipCase{{80, 28}, {{80, 40}}},            // the dust cloud
                      ClipCase{{45, 45}, {{46, 45}}}));          // the logo

TEST(ImageControl, WhiteLeftBelowAPictureIsSeeThrough) {
    ImageControl control;
    control.resize(54, 43);
    control.draw(patternPicture(0, {54, 31}));
    EXPECT_EQ(control.transparentColor(), kWhite);

    const QImage shown = renderOverBackground(control);
    for (int y = 0; y < 43; ++y) {
        for (int x = 0; x < 54; ++x) {
            ASSERT_EQ(shown.pixel(x, y), y < 31 ? patternPixel(0, x, y) : kBelow) << x << "," << y;
        }
    }
}

TEST(ImageControl, BottomLeftColourIsMatchedExactlyAndTakenAnewAfterEachDraw) {
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb nearGrey = qRgb(193, 192, 192);
    const QRgb nearWhite = qRgb(254, 255, 255);
    QImage logo = plainPicture({46, 45}, grey);
    logo.setPixel(10, 10, kWhite);
    logo.setPixel(11, 10, nearWhite);
    logo.setPixel(12, 10, nearGrey);

    ImageControl control;
    control.resize(45, 45);
    control.draw(logo);
    EXPECT_EQ(control.transparentColor(), grey);
    QImage shown = renderOverBackground(control);
    EXPECT_EQ(shown.pixel(0, 44), kBelow);
    EXPECT_EQ(shown.pixel(30, 30), kBelow);
    EXPECT_EQ(shown.pixel(10, 10), kWhite);
    EXPECT_EQ(shown.pixel(11, 10), nearWhite);
    EXPECT_EQ(shown.pixel(12, 10), nearGrey);

    // A strip over the left columns brings a new bottom-left colour: the grey shows again.
    const QRgb blue = qRgb(0, 0, 255);
    control.draw(plainPicture({5, 45}, blue));
    EXPECT_EQ(control.transparentColor(), blue);
    shown = renderOverBackground(control);
    EXPECT_EQ(shown.pixel(0, 44), kBelow);
    EXPECT_EQ(shown.pixel(4, 0), kBelow);
    EXPECT_EQ(shown.pixel(30, 30), grey);
    EXPECT_EQ(shown.pixel(10, 10), kWhite);
}

// Pictures of one colour each, drawn in turn over the top-left corner.
struct Layer {
    QSize size;
    QRgb colour;
};

class SeeThrough : public ::testing::TestWithParam<std::vector<Layer>> {};

// After every draw, what shows is the surface as it now is, with exactly its new bottom-left
// colour see-through: pixels that were see-through under the colour before come back.
TEST_P(SeeThrough, ShowsTheWholeSurfaceButItsBottomLeftColourAfterEachDraw) {
    const QSize box(54, 43);
    ImageControl control;
    control.resize(box);
    QImage surface(box, QImage::Format_RGB32);
    surface.fill(kWhite);

    for (const Layer& layer : GetParam()) {
        control.draw(plainPicture(layer.size, layer.colour));
        for (int y = 0; y < std::min(box.height(), layer.size.height()); ++y) {
            for (int x = 0; x < std::min(box.width(), layer.size.width()); ++x) {
                surface.setPixel(x, y, layer.colour);
            }
        }
        const QRgb clear = surface.pixel(0, box.height() - 1);
        ASSERT_EQ(control.transparentColor(), clear);
        ASSERT_EQ(control.surface(), surface);
        const QImage shown = renderOverBackground(control);
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const QRgb pixel = surface.pixel(x, y);
                ASSERT_EQ(shown.pixel(x, y), pixel == clear ? kBelow : pixel)
                    << "at " << x << "," << y << " under " << std::hex << clear;
            }
        }
    }
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kNearWhite = qRgb(255, 255, 254);
const QRgb kNearBlack = qRgb(0, 0, 1);

INSTANTIATE_TEST_SUITE_P(
    Layers, SeeThrough,
    ::testing::Values(
        // Black all over but for white on the left, then black on the left again: the white
        // shows once black is the see-through colour.
        std::vector<Layer>{{{63, 45}, kBlack}, {{20, 43}, kWhite}, {{10, 43}, kBlack}},
        // A white picture over a near-white one: the white stays see-through only while it
        // holds the bottom-left pixel.
        std::vector<Layer>{
            {{54, 43}, kNearWhite}, {{30, 20}, kWhite}, {{54, 43}, kWhite}, {{5, 43}, kNearBlack}},
        // Pictures above the bottom row leave the white there, and it stays see-through.
        std::vector<Layer>{{{54, 31}, kBlack}, {{40, 42}, kNearWhite}, {{10, 5}, kWhite}}));

TEST(ImageControl, LeftReleaseInsideClicks) {
    ImageControl control;
    control.resize(45, 45);
    control.show();
    QSignalSpy clicks(&control, &ImageControl::clicked);

    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(control.focusPolicy(), Qt::NoFocus);
}

}  // namespace
