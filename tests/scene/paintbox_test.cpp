#include "scene/paintbox.h"

#include "tests/scene/rendering.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

bool drawn(const QImage& layer, int x, int y) {
    return layer.rect().contains(x, y) && qAlpha(layer.pixel(x, y)) != 0;
}

// The dot fills exactly its box, symmetric, outline one pixel wide in black, the rest in fill.
void expectDot(const QImage& layer, QRect box, QRgb fill) {
    QRect covered;
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (!drawn(layer, x, y)) {
                continue;
            }
            ASSERT_TRUE(box.contains(x, y)) << "outside the box at " << x << "," << y;
            covered |= QRect(x, y, 1, 1);
            const bool edge = !drawn(layer, x - 1, y) || !drawn(layer, x + 1, y) ||
                              !drawn(layer, x, y - 1) || !drawn(layer, x, y + 1);
            ASSERT_EQ(layer.pixel(x, y), edge ? kBlack : fill) << x << "," << y;
            const int mx = box.left() + box.right() - x;
            const int my = box.top() + box.bottom() - y;
            ASSERT_TRUE(drawn(layer, mx, y) && drawn(layer, x, my))
                << "symmetric at " << x << "," << y;
        }
    }
    EXPECT_EQ(covered, box);
    EXPECT_FALSE(drawn(layer, box.left(), box.top())) << "rounded corner";
    EXPECT_EQ(layer.pixel(box.center()), fill);
}

TEST(PaintBox, DotsFillTheirBoxAndStayAsATrail) {
    PaintBox column;
    column.resize(68, 440);
    column.setColor(Qt::white);

    column.drawEllipse(20, 100, 30, 110);
    column.drawEllipse(20, 200, 30, 210);
    const QImage& trail = column.trail();
    ASSERT_EQ(trail.size(), column.size());

    QImage upper = trail.copy(0, 0, 68, 150);
    expectDot(upper, QRect(20, 100, 10, 10), kWhite);
    QImage lower = trail.copy(0, 150, 68, 290);
    expectDot(lower, QRect(20, 50, 10, 10), kWhite);

    // On screen the box itself adds nothing around the dots.
    const QImage shown = renderOverBackground(column);
    for (int y = 0; y < 440; ++y) {
        for (int x = 0; x < 68; ++x) {
            ASSERT_EQ(shown.pixel(x, y), drawn(trail, x, y) ? trail.pixel(x, y) : kBelow)
                << x << "," << y;
        }
    }
}

// Dots in other columns, on either side of the first ones, and past the box's old height
// after it grows: every dot stays where it was drawn.
TEST(PaintBox, DotsInAnyColumnStayWhereTheyWereDrawn) {
    PaintBox column;
    column.resize(68, 440);
    column.setColor(Qt::white);
    const QRect dots[] = {QRect(20, 100, 10, 10), QRect(50, 300, 10, 10), QRect(0, 20, 10, 10),
                          QRect(58, 430, 10, 10)};
    for (const QRect& dot : dots) {
        column.drawEllipse(dot.left(), dot.top(), dot.right() + 1, dot.bottom() + 1);
    }
    column.resize(68, 500);
    column.drawEllipse(30, 480, 40, 490);
    const QImage trail = column.trail();
    ASSERT_EQ(trail.size(), QSize(68, 500));
    // Each dot alone in a margin of two pixels.
    for (const QRect& dot : dots) {
        expectDot(trail.copy(dot.adjusted(-2, -2, 2, 2)), QRect(2, 2, 10, 10), kWhite);
    }
    expectDot(trail.copy(28, 478, 14, 14), QRect(2, 2, 10, 10), kWhite);
    EXPECT_FALSE(drawn(trail, 40, 200)) << "nothing between the dots";
}

TEST(PaintBox, WipingAndANewColourClearTheTrail) {
    PaintBox column;
    column.resize(68, 440);
    column.setColor(Qt::white);
    const QImage clear = column.trail();

    column.drawEllipse(20, 352, 30, 362);
    ASSERT_NE(column.trail(), clear);
    column.wipeTrail();
    EXPECT_EQ(column.trail(), clear);

    column.drawEllipse(20, 352, 30, 362);
    column.setColor(Qt::white);
    EXPECT_NE(column.trail(), clear) << "the same colour keeps the trail";
    column.setColor(Qt::black);
    EXPECT_EQ(column.trail(), clear);

    // Drawn while the box is black, the dot is black throughout.
    column.drawEllipse(20, 352, 30, 362);
    expectDot(column.trail(), QRect(20, 352, 10, 10), kBlack);
}

TEST(PaintBox, PaintsTheHandlerThenTheTrail) {
    PaintBox scene;
    scene.resize(40, 30);
    scene.setColor(Qt::white);
    scene.setPaintHandler([](QPainter& painter) { painter.fillRect(0, 0, 40, 15, Qt::red); });
    scene.drawEllipse(0, 10, 10, 20);

    const QImage shown = renderOverBackground(scene);
    EXPECT_EQ(shown.pixel(30, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(30, 25), kBelow);
    EXPECT_EQ(shown.pixel(5, 10), kBlack) << "the dot lies over the handler's painting";
    EXPECT_EQ(shown.pixel(5, 14), kWhite);
}

}  // namespace

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// A colour the box's own painting hides needs no repaint; any other change repaints it.
TEST(PaintBox, AColourChangeRepaintsTheBoxUnlessItIsUnseen) {
    PaintBox box;
    box.resize(40, 30);
    box.setColor(Qt::white);
    PaintCounter counter;
    box.installEventFilter(&counter);
    box.show();
    QCoreApplication::processEvents();
    box.drawEllipse(0, 10, 10, 20);
    QCoreApplication::processEvents();
    const int settled = counter.paints;
    ASSERT_GT(settled, 0) << "the box was never painted";

    box.setColorUnseen(Qt::black);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.color(), QColor(Qt::black));
    EXPECT_FALSE(drawn(box.trail(), 5, 15)) << "the trail is wiped all the same";
    EXPECT_EQ(counter.paints, settled);

    box.setColor(Qt::white);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, settled);
}

// The descent draws its dot on every tick; only a dot that changes pixels is repainted.
TEST(PaintBox, ADotOverItsOwnPixelsAsksForNoRepaint) {
    PaintBox column;
    column.resize(68, 440);
    column.setColor(Qt::white);
    PaintCounter counter;
    column.installEventFilter(&counter);
    column.show();
    column.drawEllipse(20, 100, 30, 110);
    QCoreApplication::processEvents();
    const int settled = counter.paints;
    ASSERT_GT(settled, 0) << "the column was never painted";

    column.drawEllipse(20, 100, 30, 110);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, settled) << "the same dot again";

    column.drawEllipse(20, 101, 30, 111);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, settled) << "a dot one pixel lower";
    const int moved = counter.paints;

    // A new colour wipes the trail, and the same dot comes back on the empty layer.
    column.setColorUnseen(Qt::black);
    column.drawEllipse(20, 101, 30, 111);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, moved) << "the same dot after a wipe";
}

}  // namespace
