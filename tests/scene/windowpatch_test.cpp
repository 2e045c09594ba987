// The read-out and the light go straight onto the window where nothing else changes around
// them. Whatever way a change takes, the screen must hold what the window drawn afresh shows.

#include "scene/windowpatch.h"
#include "scene/imagecontrol.h"
#include "scene/readoutlabel.h"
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

// Stripes that change with every pixel, so that a light put back one pixel off shows.
class Stripes : public QWidget {
public:
    using QWidget::QWidget;
    // Added to every column's hue. It is a plain field, so whoever changes it must also call
    // `update()` to have the new stripes painted.
    int shift = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int x = 0; x < width(); ++x) {
            // Neighbouring columns lie 37 degrees of hue apart, wrapping at 360: columns 0, 1 and
            // 2 get 0, 37 and 74, and column 10 gets 370 % 360 = 10.
            painter.fillRect(x, 0, 1, height(), QColor::fromHsv((x * 37 + shift) % 360, 200, 200));
        }
    }
};

// A window like the game's: a picture with the light on it, and a read-out on a panel.
class Patched : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 90);  // room right of the panel
        picture = new Stripes(&window);
        picture->setGeometry(0, 0, 100, 90);
        // A later sibling stacks above an earlier one, so the light lies over the stripes.
        light = new ShapeControl(ShapeControl::Kind::Circle, &window);
        light->setGeometry(40, 30, 5, 5);
        light->setPen(ShapeControl::Pen::Solid, Qt::black);
        light->setFill(ShapeControl::Fill::Solid, Qt::red);
        panel = new QWidget(&window);
        panel->setGeometry(110, 10, 140, 60);
        readout = new ReadoutLabel(QStringLiteral("V: 5,0 m/s"), panel);
        readout->move(5, 20);
        readout->setAutoFillBackground(true);
        QFont font = readout->font();
        font.setPixelSize(19);
        readout->setFont(font);
        // Fitted after the font is set, since the width the text needs depends on it.
        readout->fitToText();
        window.show();
        // A fatal failure in here also keeps the test's body from running, so no test goes on
        // without the counters made below.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        // The counters are attached once the window's first paints are through, so that a test
        // sees only the paints its own changes cause.
        readoutPaints = std::make_unique<PaintCount>(readout);
        lightPaints = std::make_unique<PaintCount>(light);
    }

    // The screen against the window drawn whole; the drawing is no paint of the window.
    void expectShownAsDrawn(const char* what) {
        // Repaints still waiting run here, while counting is on, so a change that fell back to a
        // repaint shows in the counts.
        QApplication::processEvents();
        readoutPaints->counting = lightPaints->counting = false;
        const QImage shown = shownOnScreen(window);
        const QImage drawn = drawnAfresh(window);
        ASSERT_FALSE(shown.isNull()) << "this platform cannot show the screen";
        EXPECT_TRUE(shown == drawn) << what << ", they " << whereTheyDiffer(shown, drawn);
        readoutPaints->counting = lightPaints->counting = true;
    }

    // Owns the widgets below as their ancestor. Members are destroyed in reverse order, so the
    // counters go before the widgets they were made for.
    QWidget window;
    Stripes* picture = nullptr;
    ShapeControl* light = nullptr;
    QWidget* panel = nullptr;
    ReadoutLabel* readout = nullptr;
    std::unique_ptr<PaintCount> readoutPaints;
    std::unique_ptr<PaintCount> lightPaints;
};

TEST_F(Patched, ANewSpeedOfTheSameWidthGoesOnTheWindowWithoutARepaint) {
    const PaintCount& count = *readoutPaints;
    for (const char* text : {"V: 5,1 m/s", "V: 5,7 m/s", "V: 4,4 m/s"}) {
        const QSize before = readout->size();
        readout->setReadout(QString::fromLatin1(text));
        EXPECT_EQ(readout->text(), QString::fromLatin1(text));
        // Only a text that keeps the label's size is compared here; one that changes it would be
        // fitted anew, the case tested further down.
        if (readout->size() == before) {
            expectShownAsDrawn(text);
        }
    }
    EXPECT_EQ(count.paints, 0) << "same widths, patched";

    readout->setReadout(QStringLiteral("V: -15,3 m/s"));
    // Checked before any event is processed: the fitting has to happen inside `setReadout` itself.
    EXPECT_EQ(readout->size(), readout->sizeHint()) << "a new width is fitted";
    expectShownAsDrawn("a wider speed");
    EXPECT_GT(count.paints, 0) << "a new width repaints";
}

TEST_F(Patched, OnlyTheBoxAroundTheChangedPixelsIsSent) {
    // In the picture's own coordinates. Rows 10 to 29 end just above the light, whose top row is
    // 30, so nothing covers the area.
    const QRect area(20, 10, 30, 20);
    const std::optional<WindowPatch> patch = WindowPatch::over(*picture, area);
    ASSERT_TRUE(patch);
    QImage pixels = patch->read().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(patch->writeChanged(pixels).isEmpty()) << "nothing changed";

    // The stripes have no channel above 200, so each of these full colours is sure to change its
    // pixel.
    pixels.setPixel(3, 4, qRgb(255, 0, 0));
    pixels.setPixel(10, 7, qRgb(0, 0, 255));
    pixels.setPixel(7, 5, qRgb(0, 255, 0));
    // The box spans columns 3 to 10 and rows 4 to 7, both ends included, so 8 × 4 pixels. The
    // third pixel, (7, 5), lies inside it and does not widen it.
    EXPECT_EQ(patch->writeChanged(pixels), QRect(QPoint(3, 4), QPoint(10, 7)));
    QApplication::processEvents();
    EXPECT_TRUE(shownOnScreen(window).copy(area.translated(picture->pos())) == pixels);
    EXPECT_TRUE(patch->read().convertToFormat(QImage::Format_RGB32) == pixels);
    EXPECT_TRUE(patch->writeChanged(pixels).isEmpty()) << "sent already";

    pixels.setPixel(29, 19, qRgb(9, 9, 9));  // the far corner alone
    EXPECT_EQ(patch->writeChanged(pixels), QRect(29, 19, 1, 1));
    EXPECT_TRUE(shownOnScreen(window).copy(area.translated(picture->pos())) == pixels);
}

TEST_F(Patched, ACoveredReadoutOrLightIsRepaintedWithWhatCoversIt) {
    auto* cover = new QWidget(&window);
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    cover->setPalette(palette);
    // The cover takes columns 42 to 141 and rows 32 to 61 of the window, the light columns 40 to
    // 44 and rows 30 to 34: they share 3 × 3 pixels. The read-out starts at column 115.
    cover->setGeometry(42, 32, 100, 30);  // over a corner of the light and the read-out's left
    cover->show();
    ASSERT_TRUE(cover->geometry().intersects(
        QRect(panel->mapTo(&window, readout->pos()), readout->size())));
    QApplication::processEvents();
    EXPECT_FALSE(WindowPatch::over(*readout, readout->rect()));
    EXPECT_FALSE(WindowPatch::over(*light, light->rect()));
    // Taken after the cover has been shown and painted, so that the paints this caused do not pass
    // for those of the changes below.
    const int readoutBefore = readoutPaints->paints;
    const int lightBefore = lightPaints->paints;
    readout->setReadout(QStringLiteral("V: 5,1 m/s"));
    light->setFigureVisible(false);
    expectShownAsDrawn("covered");
    EXPECT_GT(readoutPaints->paints, readoutBefore);
    EXPECT_GT(lightPaints->paints, lightBefore);
}

TEST_F(Patched, APictureAboveTheLightCoversItOnlyWhereItIsNotSeeThrough) {
    auto* stage = new ImageControl(&window);
    stage->setGeometry(30, 33, 30, 20);  // over the light's two lowest rows
    stage->show();
    QImage picture(stage->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);  // its bottom-left colour: all see-through
    stage->draw(picture);
    QApplication::processEvents();
    EXPECT_TRUE(WindowPatch::over(*light, light->rect())) << "see-through where it meets the light";

    // Pixel (12, 0) falls on (42, 33) in the window, inside the light's box. The bottom-left pixel
    // stays white, so white remains the see-through colour and this one pixel alone makes the
    // patch impossible.
    picture.setPixel(12, 0, qRgb(0, 0, 255));  // one pixel under the light's box
    stage->draw(picture);
    QApplication::processEvents();
    EXPECT_FALSE(WindowPatch::over(*light, light->rect()));
    for (int blink = 0; blink < 4; ++blink) {
        light->setFigureVisible(blink % 2 == 1);
        expectShownAsDrawn(blink % 2 ? "shown under a picture" : "hidden under a picture");
    }
}

TEST_F(Patched, AReadoutCutByItsPanelIsRepaintedCut) {
    // Half the read-out hangs over the panel's right edge. At a width of 100 it would start at 90
    // in a panel 140 wide and show 50 columns; the window goes on to the right, so it is the panel
    // that cuts it.
    readout->move(panel->width() - readout->width() / 2, 20);
    QApplication::processEvents();
    EXPECT_FALSE(WindowPatch::over(*readout, readout->rect()));
    readout->setReadout(QStringLiteral("V: 5,1 m/s"));
    expectShownAsDrawn("cut by the panel");
}

TEST_F(Patched, NoPatchForAWindowNotOnTheScreen) {
    QWidget hidden;
    // Declared after its parent, the label is destroyed first and leaves the parent's children, so
    // it is not deleted twice.
    ReadoutLabel label(QStringLiteral("V"), &hidden);
    EXPECT_FALSE(WindowPatch::over(label, label.rect()));
    label.setReadout(QStringLiteral("V: 1,0 m/s"));
    EXPECT_EQ(label.text(), QStringLiteral("V: 1,0 m/s"));
}

TEST_F(Patched, TheLightBlinksInPlaceAndShowsANewPictureUnderIt) {
    const PaintCount& count = *lightPaints;
    for (int blink = 0; blink < 6; ++blink) {
        // Even rounds hide and odd ones show, so every call changes the state and the loop ends
        // with the light shown.
        light->setFigureVisible(blink % 2 == 1);
        expectShownAsDrawn(blink % 2 ? "shown" : "hidden");
    }
    // The first rounds may still paint; from this count on, no blink may add one.
    const int paints = count.paints;
    for (int blink = 0; blink < 4; ++blink) {
        light->setFigureVisible(blink % 2 == 1);
        expectShownAsDrawn(blink % 2 ? "shown in place" : "hidden in place");
    }
    EXPECT_EQ(count.paints, paints) << "blinks in place need no repaint";

    // The picture under the light changes while it is shown: hidden, it must show the new one.
    ASSERT_TRUE(light->figureVisible());
    picture->shift = 90;
    picture->update();
    expectShownAsDrawn("shown over a new picture");
    // What was under the light before is now out of date: column 40 had hue 1480 % 360 = 40 and
    // has 130 since the shift.
    light->setFigureVisible(false);
    expectShownAsDrawn("hidden over a new picture");
    light->setFigureVisible(true);
    expectShownAsDrawn("shown again over the new picture");

    // Moved, the light is painted at its new place before it blinks in place again.
    light->move(60, 50);
    // No events are processed after the move, so the light is hidden before a repaint posted by
    // the move has run.
    light->setFigureVisible(false);
    expectShownAsDrawn("moved and hidden");
    light->setFigureVisible(true);
    expectShownAsDrawn("moved and shown");
}

}  // namespace
