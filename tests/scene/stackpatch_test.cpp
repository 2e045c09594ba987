// The craft, its flame and its light move over the Moon straight onto the window. Whatever way
// a move takes, the screen must hold what the window drawn afresh shows.

#include "scene/stackpatch.h"
#include "scene/imagecontrol.h"
#include "scene/paintbox.h"
#include "scene/runpicture.h"
#include "scene/shapecontrol.h"
#include "tests/support/imagediff.h"
#include "tests/support/paintcount.h"
#include "tests/support/windowpictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// A palette picture whose every pixel differs from its neighbours, so that a piece put one
// pixel off shows.
QImage moonPicture(QSize size) {
    QImage picture(size, QImage::Format_Indexed8);
    for (int i = 0; i < 7; ++i) {
        picture.setColor(i, QColor::fromHsv(i * 51, 180, 90 + i * 20).rgb());
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixel(x, y, uint((x / 3 + y * 2) % 7));
        }
    }
    return picture;
}

// A craft picture: a white background, which is see-through, around two colours.
QImage craftPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(4, 2, size.width() - 8, size.height() / 2, QColor(200, 200, 40));
    painter.fillRect(size.width() / 2 - 3, size.height() / 2, 6, size.height() / 2 - 1, Qt::blue);
    return picture;
}

// A window like the game's: the Moon, the flame under the craft, the craft, its light above.
class Stacked : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(240, 160);
        moon = new PaintBox(&window);
        moon->setGeometry(5, 5, 200, 150);
        moon->setAttribute(Qt::WA_OpaquePaintEvent);
        moon->setPaintHandler([this](QPainter& painter) {
            picture.draw(painter, QPoint(0, 0), moon->paintRegion());
        });
        moon->setPixelSource([this](QImage& canvas, QPoint at, const QRect& area) {
            return picture.fillPiece(canvas, at, area);
        });
        flame = new ShapeControl(ShapeControl::Kind::Ellipse, &window);
        flame->setGeometry(60, 45, 9, 27);
        flame->setPen(ShapeControl::Pen::None, Qt::black);
        flame->setFill(ShapeControl::Fill::Solid, Qt::cyan);
        craft = new ImageControl(&window);
        craft->setGeometry(40, 14, 40, 36);
        light = new ShapeControl(ShapeControl::Kind::Circle, &window);
        light->setGeometry(62, 9, 5, 5);
        light->setPen(ShapeControl::Pen::Solid, Qt::black);
        light->setFill(ShapeControl::Fill::Solid, Qt::red);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        craft->draw(craftPicture(craft->size()));
        QApplication::processEvents();
        moonPaints = std::make_unique<PaintCount>(moon);
        craftPaints = std::make_unique<PaintCount>(craft);
    }

    // The screen against the window drawn whole; the drawing is no paint of the window.
    void expectShownAsDrawn(const std::string& what) {
        // A widget shown asks for its paint through a posted event that posts another.
        QApplication::processEvents();
        QApplication::processEvents();
        moonPaints->counting = craftPaints->counting = false;
        const QImage shown = shownOnScreen(window);
        const QImage drawn = drawnAfresh(window);
        ASSERT_FALSE(shown.isNull()) << "this platform cannot show the screen";
        EXPECT_TRUE(shown == drawn) << what << ", they " << whereTheyDiffer(shown, drawn);
        moonPaints->counting = craftPaints->counting = true;
    }

    // The craft and all it carries `dy` pixels down, as a tick of the flight moves them.
    void moveCraft(int dy, bool flameShown = true) {
        StackedMoves moves(window);
        moves.place(craft, craft->y() + dy, true);
        moves.place(flame, flame->y() + dy, flameShown);
        moves.moveTop(light, light->y() + dy);
        moves.show();
    }

    RunPicture picture{moonPicture(QSize(200, 150))};
    QWidget window;
    PaintBox* moon = nullptr;
    ShapeControl* flame = nullptr;
    ImageControl* craft = nullptr;
    ShapeControl* light = nullptr;
    std::unique_ptr<PaintCount> moonPaints;
    std::unique_ptr<PaintCount> craftPaints;
};

TEST_F(Stacked, TheCraftMovesOntoTheWindowWithoutARepaint) {
    for (int dy : {1, 1, 2, 1, -3, 5}) {
        moveCraft(dy);
        expectShownAsDrawn("moved by " + std::to_string(dy));
    }
    EXPECT_EQ(moonPaints->paints, 0);
    EXPECT_EQ(craftPaints->paints, 0);
}

TEST_F(Stacked, ASolidBoxUnderTheCraftIsDrawnEdgesAndFillAsItsPaintDoes) {
    // Raised above the Moon, with the craft, flame and light still above it; its left edge,
    // top and inside all lie under the pieces the craft leaves and covers.
    auto* box = new ShapeControl(ShapeControl::Kind::Rectangle, &window);
    box->setGeometry(50, 20, 40, 30);
    box->setPen(ShapeControl::Pen::Solid, Qt::darkGreen);
    box->setFill(ShapeControl::Fill::Solid, Qt::magenta);
    box->stackUnder(flame);
    box->show();
    expectShownAsDrawn("the box shown");
    for (int dy : {1, 2, 1, 3}) {
        moveCraft(dy);
        expectShownAsDrawn("moved by " + std::to_string(dy) + " over the box");
    }
    EXPECT_EQ(moonPaints->paints, 0) << "drawn onto the window, not repainted";
}

TEST_F(Stacked, TheLightBlinksInPlaceAfterTheCraftMoved) {
    moveCraft(2);
    for (int blink = 0; blink < 4; ++blink) {
        light->setFigureVisible(blink % 2 == 1);
        expectShownAsDrawn(blink % 2 ? "shown after the move" : "hidden after the move");
    }
    // Moved while hidden, it is shown where it now stands, over what the move put under it.
    moveCraft(1);
    light->setFigureVisible(false);
    expectShownAsDrawn("hidden at once");
    moveCraft(1);
    light->setFigureVisible(true);
    expectShownAsDrawn("shown again after a move hidden");
    EXPECT_EQ(moonPaints->paints, 0) << "nothing under the light was repainted";
}

TEST_F(Stacked, ShownAndHiddenPiecesAndChangedPicturesAreRepaintedRight) {
    moveCraft(1, false);
    expectShownAsDrawn("the flame put out as the craft moves");
    moveCraft(1, true);
    expectShownAsDrawn("the flame lit again");
    craft->draw(craftPicture(craft->size()).mirrored(true, false));
    moveCraft(1);
    expectShownAsDrawn("a new picture as the craft moves");
    craft->hide();
    moveCraft(2);
    expectShownAsDrawn("the craft hidden");
}

// Whatever cannot be drawn without a paint lets the toolkit repaint the piece as usual.
TEST_F(Stacked, APieceThatCannotBePatchedIsRepainted) {
    auto* cover = new QWidget(&window);
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    cover->setPalette(palette);
    cover->setGeometry(70, 30, 30, 10);  // a plain widget over the craft's right side
    cover->show();
    QApplication::processEvents();
    EXPECT_FALSE(showStacked(window, craft->geometry()));
    moveCraft(1);
    expectShownAsDrawn("under a plain widget");
    EXPECT_GT(craftPaints->paints, 0);
    delete cover;
    QApplication::processEvents();

    // Off the Moon's edge, the window's own background shows and is not drawn here.
    EXPECT_FALSE(showStacked(window, QRect(0, 0, 50, 50)));
    // A Moon that cannot give its pixels.
    moon->setPixelSource([](QImage&, QPoint, const QRect&) { return false; });
    EXPECT_FALSE(showStacked(window, craft->geometry()));
    const int before = moonPaints->paints;
    moveCraft(1);
    expectShownAsDrawn("a Moon with no pixels to give");
    EXPECT_GT(moonPaints->paints, before);
}

TEST_F(Stacked, MovesNeverShownAreRepainted) {
    {
        StackedMoves moves(window);
        moves.place(craft, craft->y() + 3, true);
    }
    expectShownAsDrawn("a move left unshown");
}

TEST(RunPictureFill, APieceReadsAsTheWholePictureDrawn) {
    const RunPicture picture(moonPicture(QSize(50, 20)));
    const QImage whole = picture.toImage().convertToFormat(QImage::Format_RGB32);
    QImage piece(QSize(30, 12), QImage::Format_RGB32);
    piece.fill(Qt::black);
    ASSERT_TRUE(picture.fillPiece(piece, QPoint(2, 1), QRect(17, 6, 26, 10)));
    EXPECT_EQ(piece.copy(2, 1, 26, 10), whole.copy(17, 6, 26, 10));
    EXPECT_EQ(piece.pixel(0, 0), qRgb(0, 0, 0)) << "nothing put outside the piece";

    EXPECT_FALSE(picture.fillPiece(piece, QPoint(0, 0), QRect(40, 0, 20, 5))) << "beyond it";
    EXPECT_FALSE(picture.fillPiece(piece, QPoint(20, 0), QRect(0, 0, 20, 5))) << "past the image";
    const RunPicture plain(QImage(10, 10, QImage::Format_RGB32));
    EXPECT_FALSE(plain.fillPiece(piece, QPoint(0, 0), QRect(0, 0, 5, 5))) << "not kept as runs";
}

}  // namespace
