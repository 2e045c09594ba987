// The ghost: a faint copy of the craft's picture at the top it is given, its background
// see-through, beside the craft and never over it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "flight/layout.h"
#include "scene/ghostcraft.h"
#include "scene/pictures.h"

namespace {

// A parent painted in one colour, so that what the ghost leaves alone shows.
class Backdrop : public QWidget {
public:
    QColor colour{0, 0, 0};

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

TEST(GhostCraft, IsAFaintCopyOfTheCraftAtItsTop) {
    const QImage craft = loadPicture(QStringLiteral("jox"));
    const QRgb background = craft.pixel(0, craft.height() - 1);
    Backdrop scene;
    scene.resize(290, 440);
    GhostCraft ghost(&scene);
    ghost.setPicture(craft);
    ghost.move(170, 0);
    ghost.setTop(120);
    EXPECT_EQ(ghost.geometry(), QRect(170, 120, craft.width(), craft.height()));

    const QImage shown = scene.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int faint = 0;
    for (int y = 0; y < craft.height(); ++y) {
        for (int x = 0; x < craft.width(); ++x) {
            const QColor source(craft.pixel(x, y));
            const QColor seen(shown.pixel(170 + x, 120 + y));
            if (craft.pixel(x, y) == background) {
                EXPECT_EQ(seen, scene.colour) << x << "," << y;  // see-through
            } else {
                // Over black, a fraction of the picture's own colour.
                const double expected = GhostCraft::kStrength * source.red();
                EXPECT_NEAR(seen.red(), expected, 1.5) << x << "," << y;
                faint += source.red() > 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(faint, 100);
    // Nothing outside its own box.
    EXPECT_EQ(QColor(shown.pixel(169, 140)), scene.colour);
    EXPECT_EQ(QColor(shown.pixel(170, 119)), scene.colour);
}

TEST(GhostCraft, StandsBesideTheCraftWithinTheScene) {
    const QRect craft(flight::layout::jox.left, flight::layout::jox.top, flight::layout::jox.width,
                      flight::layout::jox.height);
    const QRect ghost(GhostCraft::leftBeside(craft), craft.top(), craft.width(), craft.height());
    EXPECT_FALSE(ghost.intersects(craft));
    // Clear of the flame and the light too, which hang under and on the craft.
    EXPECT_GT(ghost.left(), flight::layout::flam1.left + flight::layout::flam1.width);
    EXPECT_GT(ghost.left(), flight::layout::lux.left + flight::layout::lux.width);
    EXPECT_LE(ghost.right(), flight::layout::pic.left + flight::layout::pic.width - 1);
}

TEST(GhostCraft, TakesNoClickNorFocus) {
    GhostCraft ghost;
    EXPECT_TRUE(ghost.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(ghost.focusPolicy(), Qt::NoFocus);
}

}  // namespace
