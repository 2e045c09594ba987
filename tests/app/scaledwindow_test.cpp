#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "app/start/scaledwindow.h"
#include "tests/app/keptwindow.h"
#include "tests/support/controls.h"

namespace {

using jox_test::KeptWindow;
using jox_test::ui;

// What the scaled window has put on the screen, as the screen shows it: its own painting after
// every partial repaint, not a fresh one.
QImage onScreen(QWidget& view) {
    QApplication::processEvents();
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels in `band` of `shot` that are not `colour`.
int otherThan(const QImage& shot, const QRect& band, QRgb colour) {
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            count += shot.pixel(x, y) != colour;
        }
    }
    return count;
}

class ScaledReport : public KeptWindow, public ::testing::WithParamInterface<double> {};

// The report label fills its box with the panel's own colour: scaled, its edges fall inside
// pixels, which must show that colour whole and not a seam blended with what lay under them.
TEST_P(ScaledReport, ShowsNoSeamAroundTheReportLabel) {
    const double scale = GetParam();
    ScaledWindow view(*form, scale);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    fly(jox_test::kFreeFall);  // the report is written: its label alone is painted again
    QLabel* report = ui(*form).rapport;
    ASSERT_FALSE(report->text().isEmpty());
    const QImage shot = onScreen(view);
    const QRectF box = QRectF(report->rect().translated(report->mapTo(form.get(), QPoint())));
    const int left = int(std::floor(box.left() * scale));
    const int top = int(std::floor(box.top() * scale));
    const int right = int(std::floor(box.right() * scale + scale));  // past the last column
    const int bottom = int(std::floor(box.bottom() * scale + scale));
    const QRgb panel = shot.pixel(left - 4, top - 4);
    // Two pixels either side of each edge, along the edge; the text keeps a margin from all
    // of them but the left one, where only the outside is looked at.
    const QRect bands[] = {
        {left - 2, top - 2, right - left + 4, 5},
        {left - 2, bottom - 2, right - left + 4, 5},
        {right - 2, top - 2, 5, bottom - top + 4},
        {left - 2, top - 2, 2, bottom - top + 4},
    };
    for (const QRect& band : bands) {
        EXPECT_EQ(otherThan(shot, band, panel), 0)
            << "at " << scale << ", band " << band.x() << "," << band.y() << " " << band.width()
            << "x" << band.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledReport, ::testing::Values(0.93, 1.486, 1.70, 2.0));

}  // namespace
