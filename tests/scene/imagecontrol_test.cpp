#include "scene/imagecontrol.h"

#include "tests/scene/rendering.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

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
