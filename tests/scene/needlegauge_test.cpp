/*
 * Checks the pixels a NeedleGauge draws, chiefly on a 91 x 42 face, and when it draws them. The
 * helpers work out independently where the needle's tip, the dial's rim and the needle's line
 * belong, and GaugeFace holds every pixel of the face against them for several values. The later
 * tests cover clamping, a new range, and the build that face() makes on demand and renderCount()
 * counts. Each test sets up its own Gauge, so no state passes between them; within a test, a
 * change reaches renderCount() only once face() is called.
 */
#include "scene/needlegauge.h"

#include "tests/scene/fuelgauge.h"
#include "tests/scene/rendering.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

#include <cmath>
#include <set>

namespace {

using fuelgauge::Gauge;
using fuelgauge::kDial;
using fuelgauge::kFace;
using fuelgauge::kNavy;

const double kPi = 3.14159265358979323846;

// Half a turn covers 0 to 100 %: 0 points left to (0,41), 50 up to (45,0), 100 right to (90,41).
// At 25 % both factors are about 0.293, so 45 and 41 give 13.18 and 12.01, rounded to (13,12).
QPoint needleTip(int percentage) {
    const double a = kPi * percentage / 100;
    return QPoint(static_cast<int>(std::nearbyint(45 * (1 - std::cos(a)))),
                  static_cast<int>(std::nearbyint(41 * (1 - std::sin(a)))));
}

// Squared distance from the ellipse's centre in units of its half axes, taken at the pixel's
// middle: below 1 is inside the rim, above 1 outside. Pixel (45,0) gives (41 / 41.5) squared,
// about 0.976.
double dialRadius(int x, int y) {
    const double dx = (x + 0.5 - 45.5) / 45.5;
    const double dy = (y + 0.5 - 41.5) / 41.5;
    return dx * dx + dy * dy;
}

// Well inside the ellipse inscribed in 0,0 .. 91,83, away from its outline.
bool deepInDial(int x, int y) {
    // Rows 40 and 41 are left to the looser check, which takes either navy or the dial's colour.
    return y < 40 && dialRadius(x, y) < 0.85;
}

// Clamping t measures to the nearer end when p lies beyond the segment. The ends must differ, or
// the division is by zero; a tip is some 40 pixels or more from the centre.
double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

class GaugeFace : public ::testing::TestWithParam<int> {};

TEST_P(GaugeFace, DialNeedleAndInvertedFigure) {
    Gauge g;
    g.gauge.setValue(GetParam());
    const int percentage = GetParam() * 100 / 2000;
    ASSERT_EQ(g.gauge.percentage(), percentage);
    const QImage& face = g.gauge.face();
    ASSERT_EQ(face.size(), QSize(91, 42));
    // Taken after setValue, since the box's width follows the percentage's text.
    const QRect text = g.textArea();

    // The dial's ends and top touch its box; the corners show the face.
    EXPECT_EQ(face.pixel(0, 41), kNavy);
    EXPECT_EQ(face.pixel(90, 41), kNavy);
    EXPECT_EQ(face.pixel(45, 0), kNavy);
    EXPECT_EQ(face.pixel(0, 0), kFace);
    EXPECT_EQ(face.pixel(90, 0), kFace);

    const QPoint centre(45, 41);
    const QPoint tip = needleTip(percentage);
    if (percentage != 0) {
        EXPECT_EQ(face.pixel(tip), kNavy) << "tip " << tip.x() << "," << tip.y();
    }

    int invertedCount = 0;
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 91; ++x) {
            const QRgb pixel = face.pixel(x, y);
            // The figure's box comes first: it lies over the dial, whose own check would reject
            // the inverted letters.
            if (text.contains(x, y)) {
                // Over the dial the letters are the inverse of the dial or of the needle.
                const bool onNeedle =
                    percentage != 0 && distanceToSegment(QPointF(x, y), centre, tip) < 1.5;
                std::set<QRgb> allowed{kDial, inverted(kDial)};
                if (onNeedle) {
                    allowed.insert({kNavy, inverted(kNavy)});
                }
                ASSERT_TRUE(allowed.count(pixel)) << x << "," << y << " " << std::hex << pixel;
                invertedCount += pixel == inverted(kDial) || pixel == inverted(kNavy);
            } else if (deepInDial(x, y)) {
                const bool nearNeedle =
                    percentage != 0 && distanceToSegment(QPointF(x, y), centre, tip) < 1.5;
                if (nearNeedle) {
                    ASSERT_TRUE(pixel == kNavy || pixel == kDial) << x << "," << y;
                } else {
                    ASSERT_EQ(pixel, kDial) << x << "," << y;
                }
            } else if (dialRadius(x, y) > 1) {
                // At 28 % the tip (16,9) has a dialRadius of about 1.0008, so this one navy pixel
                // is allowed outside the rim.
                const bool isTip = percentage != 0 && QPoint(x, y) == tip;
                ASSERT_EQ(pixel, isTip ? kNavy : kFace) << x << "," << y;
            } else {
                ASSERT_TRUE(pixel == kDial || pixel == kNavy) << x << "," << y;
            }
        }
    }
    // The colour check alone would also pass a box with no letters in it.
    EXPECT_GE(invertedCount, 10) << "the figure shows";

    // The needle is one unbroken line: every step along it passes a navy pixel.
    for (int step = 1; percentage != 0 && step < 20; ++step) {
        const QPointF p = QPointF(centre) + (QPointF(tip) - QPointF(centre)) * (step / 20.0);
        const QPoint nearest(static_cast<int>(std::lround(p.x())),
                             static_cast<int>(std::lround(p.y())));
        if (text.adjusted(-1, -1, 1, 1).contains(nearest)) {
            continue;
        }
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Once a navy pixel is found no more are read. For a needle along row 41 this
                // keeps the search from reaching row 42, which is outside the face.
                found = found || face.pixel(nearest + QPoint(dx, dy)) == kNavy;
            }
        }
        EXPECT_TRUE(found) << "near " << p.x() << "," << p.y();
    }
}

// Empty, half, full, just below and at 1 %, and odd amounts: 38 %, and 28 % and 72 %, whose
// rounded tips lie just past the dial's rim, on the face, where only the line's end shows.
INSTANTIATE_TEST_SUITE_P(Fuel, GaugeFace, ::testing::Values(0, 1000, 2000, 19, 20, 777, 567, 1441));

TEST(NeedleGauge, VerticalNeedleUnderTheFigureIsInvertedToo) {
    Gauge g;
    g.gauge.setValue(1000);
    const QImage& face = g.gauge.face();
    const QRect text = g.textArea();
    // At 50 % the needle runs straight up column 45, so the plain dial colour is not accepted
    // anywhere in the box.
    for (int y = text.top(); y <= text.bottom(); ++y) {
        const QRgb pixel = face.pixel(45, y);
        EXPECT_TRUE(pixel == kNavy || pixel == inverted(kNavy)) << y;
    }
}

TEST(NeedleGauge, ClampsEverySetting) {
    Gauge g;
    g.gauge.setValue(-5);
    EXPECT_EQ(g.gauge.value(), 0);
    EXPECT_EQ(g.gauge.percentage(), 0);
    g.gauge.setValue(2500);
    EXPECT_EQ(g.gauge.value(), 2000);
    EXPECT_EQ(g.gauge.percentage(), 100);
    EXPECT_EQ(g.gauge.face().pixel(needleTip(100)), kNavy);
}

TEST(NeedleGauge, ANewRangeClampsTheValueAndRescalesThePercentage) {
    struct Case {
        // Value and percentage are those expected after 1500 meets the new range. In 0 .. 4000 it
        // stays, and 37.5 % is cut to 37; 1600 .. 3600 raises it to 1600, which is 0 %. A range of
        // no width ends at 1 and 100 %, as 0 .. 1 would.
        int minimum, maximum, value, percentage;
    } cases[] = {{0, 1000, 1000, 100},
                 {0, 4000, 1500, 37},
                 {500, 1500, 1500, 100},
                 {1600, 3600, 1600, 0},
                 {0, 0, 1, 100}};
    for (const Case& c : cases) {
        Gauge g;
        g.gauge.setValue(1500);
        g.gauge.setRange(c.minimum, c.maximum);
        EXPECT_EQ(g.gauge.value(), c.value) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(g.gauge.percentage(), c.percentage) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(g.gauge.face(), [&] {
            Gauge fresh;
            fresh.gauge.setRange(c.minimum, c.maximum);
            fresh.gauge.setValue(c.value);
            return fresh.gauge.face();
        }()) << "the face follows the new percentage";
    }
}

TEST(NeedleGauge, RendersOnlyWhenThePercentageOrAColourChanges) {
    Gauge g;
    g.gauge.setValue(1000);
    const QImage half = g.gauge.face();
    // Read after face(), so the build for 1000 is already counted.
    const int before = g.gauge.renderCount();

    // 1019 of 2000 is 50.95 %, cut to 50 as before; 1020 is the first value to give 51.
    g.gauge.setValue(1019);
    EXPECT_EQ(g.gauge.value(), 1019);
    g.gauge.face();
    EXPECT_EQ(g.gauge.renderCount(), before);
    g.gauge.setDialColor(QColor(kDial));
    g.gauge.face();
    EXPECT_EQ(g.gauge.renderCount(), before);

    g.gauge.setValue(1020);
    g.gauge.face();
    EXPECT_EQ(g.gauge.renderCount(), before + 1);
    g.gauge.setValue(1000);
    // Going back to 50 % costs another build, as the earlier face is not kept for reuse.
    EXPECT_EQ(g.gauge.face(), half);
    EXPECT_EQ(g.gauge.renderCount(), before + 2);

    g.gauge.setDialColor(Qt::red);
    EXPECT_EQ(g.gauge.face().pixel(20, 30), qRgb(255, 0, 0));
    EXPECT_EQ(g.gauge.renderCount(), before + 3);
}

// The face is built when it is used, once for all that changed since it was last used: made
// and set up, a gauge has read no font and drawn nothing yet.
TEST(NeedleGauge, RendersWhenItsFaceIsNextUsed) {
    Gauge g;
    EXPECT_EQ(g.gauge.renderCount(), 0) << "nothing drawn while it is set up";
    g.gauge.face();
    EXPECT_EQ(g.gauge.renderCount(), 1);

    g.gauge.setValue(1500);
    g.gauge.setDialColor(Qt::red);
    g.gauge.setForeColor(Qt::black);
    EXPECT_EQ(g.gauge.renderCount(), 1);
    EXPECT_EQ(g.gauge.face().pixel(20, 30), qRgb(255, 0, 0));
    EXPECT_EQ(g.gauge.renderCount(), 2) << "one build for the three changes";

    // The gauge is never shown here, so Qt holds back its resize event; the face must follow the
    // new size without it.
    g.gauge.resize(60, 30);
    EXPECT_EQ(g.gauge.face().size(), QSize(60, 30));
    EXPECT_EQ(g.gauge.renderCount(), 3);
}

TEST(NeedleGauge, ShowsItsFaceOpaquelyAndTakesNoFocus) {
    Gauge g;
    g.gauge.setValue(777);
    const QImage shown = renderOverBackground(g.gauge);
    // QImage's comparison includes the format, so the face is converted first. Any background
    // showing through would make the two differ.
    EXPECT_EQ(shown, g.gauge.face().convertToFormat(shown.format()));
    EXPECT_EQ(g.gauge.focusPolicy(), Qt::NoFocus);
}

}  // namespace
