#include "scene/needlegauge.h"

#include "tests/scene/fuelgauge.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

using fuelgauge::Gauge;
using fuelgauge::kDial;
using fuelgauge::kFace;
using fuelgauge::kNavy;

// The gauge as a device `scale` times denser than its pixels shows it.
QImage shownAt(NeedleGauge& gauge, qreal scale) {
    QImage image(
        QSize(int(std::ceil(gauge.width() * scale)), int(std::ceil(gauge.height() * scale))),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    static_cast<QWidget&>(gauge).render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    image.setDevicePixelRatio(1);
    return image;
}

// How far the device pixel (x, y), at `scale`, lies from the needle, in the face's pixels.
double fromNeedle(int x, int y, qreal scale, QPointF tip) {
    const QPointF centre(45.5, 41.5);
    const QPointF p((x + 0.5) / scale, (y + 0.5) / scale);
    const QPointF d = tip + QPointF(0.5, 0.5) - centre;
    const double t =
        std::clamp(QPointF::dotProduct(p - centre, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF off = p - (centre + t * d);
    return std::hypot(off.x(), off.y());
}

// Twice as dense, the needle's edge is drawn in the device's own pixels: its 2 x 2 blocks are
// not each one colour, as a face pixel grown to a block would be, and its edge pixels blend
// the needle into the dial.
TEST(NeedleGaugeSharp, DrawsTheNeedleInTheDevicesOwnPixelsAtScaleTwo) {
    Gauge g;
    g.gauge.setValue(600);  // 30 %: a slanting needle
    const QImage shown = shownAt(g.gauge, 2);
    const QPointF tip(45 * (1 - std::cos(M_PI * 0.3)), 41 * (1 - std::sin(M_PI * 0.3)));
    int blocks = 0;
    int split = 0;
    int blended = 0;
    for (int y = 0; y + 1 < shown.height(); y += 2) {
        for (int x = 0; x + 1 < shown.width(); x += 2) {
            if (fromNeedle(x + 1, y + 1, 2,
                           QPointF(std::nearbyint(tip.x()), std::nearbyint(tip.y()))) > 1.0 ||
                y / 2 > 30) {
                continue;  // off the needle, or near the figure and the centre
            }
            ++blocks;
            const QRgb first = shown.pixel(x, y);
            split += shown.pixel(x + 1, y) != first || shown.pixel(x, y + 1) != first ||
                     shown.pixel(x + 1, y + 1) != first;
            for (const QPoint p :
                 {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
                const QRgb c = shown.pixel(p);
                blended += c != kDial && c != kNavy;
            }
        }
    }
    ASSERT_GT(blocks, 20);
    EXPECT_GT(split, blocks / 4) << split << " of " << blocks << " blocks on the needle are split";
    EXPECT_GT(blended, 0) << "no pixel blends the needle into the dial";
}

// Away from the lines and the figure it is the same face: the dial's colour inside, the face's
// outside it, the figure inverted over the dial.
TEST(NeedleGaugeSharp, KeepsTheFacesColoursAtEveryScale) {
    for (const qreal scale : {1.486, 1.7, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        Gauge g;
        g.gauge.setValue(2000);  // 100 %: the needle along the flat side
        const QImage shown = shownAt(g.gauge, scale);
        const auto at = [&](double x, double y) {
            return shown.pixel(int(x * scale), int(y * scale));
        };
        EXPECT_EQ(at(45.5, 6), kDial);
        EXPECT_EQ(at(20, 30), kDial);
        EXPECT_EQ(at(1, 1), kFace);
        EXPECT_EQ(at(89.5, 1), kFace);
        const QRgb top = at(45.5, 0.1 / scale);
        EXPECT_TRUE(qRed(top) < 16 && qGreen(top) < 16 && qBlue(top) > 112) << "the outline's top";
        int inverted = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                inverted += shown.pixel(x, y) == qRgb(0, 0, 255);
            }
        }
        EXPECT_GT(inverted, 10 * scale * scale) << "the figure, inverted over the dial";
        EXPECT_EQ(at(90.6, 0.6), kFace) << "the face's last column";
    }
}

// A change of value shows at once at the device's scale too.
TEST(NeedleGaugeSharp, FollowsTheValueAtScaleTwo) {
    Gauge g;
    g.gauge.setValue(600);
    const QImage before = shownAt(g.gauge, 2);
    g.gauge.setValue(1400);
    EXPECT_NE(shownAt(g.gauge, 2), before);
    g.gauge.setValue(600);
    EXPECT_EQ(shownAt(g.gauge, 2), before);
}

}  // namespace
