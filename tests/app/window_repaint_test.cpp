// What the screen holds after a flight's small repaints, tick by tick, against the whole
// window drawn afresh: a repaint that leaves out a piece, or draws one wrongly, shows here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "scene/imagecontrol.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"
#include "tests/support/controls.h"
#include "tests/support/imagediff.h"
#include "tests/support/stillclock.h"
#include "tests/support/windowpictures.h"

namespace {

using jox_test::ui;

// The read-out changes on most ticks, often in a digit or two: on every tick its pixels on
// screen must be those of the label drawn whole.
void expectReadoutDrawnAfresh(TForm1& form, int tick, const char* what) {
    const QRect where(ui(form).Label1->mapTo(&form, QPoint(0, 0)), ui(form).Label1->size());
    const QImage shown = shownOnScreen(form).copy(where);
    // A label of its own with the same text, drawn whole.
    ReadoutLabel fresh(ui(form).Label1->text());
    fresh.setFont(ui(form).Label1->font());
    fresh.setPalette(ui(form).Label1->palette());
    fresh.setAutoFillBackground(true);
    fresh.setContentsMargins(ui(form).Label1->contentsMargins());
    fresh.resize(ui(form).Label1->size());
    const QImage whole = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == whole) << what << ", tick " << tick << ", read-out "
                                << ui(form).Label1->text().toStdString() << ": "
                                << whereTheyDiffer(shown, whole);
}

// Every tick is painted as the game paints it, by the event loop, and every `every` ticks the
// screen is compared with the window drawn whole.
void flyAndCompare(TForm1& form, GameTimer* timer, int every, const char* what) {
    int ticks = 0;
    while (timer->isActive()) {
        timer->deliverTick();
        QApplication::processEvents();
        expectReadoutDrawnAfresh(form, ticks + 1, what);
        if (++ticks % every == 0 || !timer->isActive()) {
            const QImage shown = shownOnScreen(form);
            ASSERT_FALSE(shown.isNull()) << "this platform cannot show the screen";
            const QImage whole = drawnAfresh(form);
            ASSERT_TRUE(shown == whole)
                << what << ", tick " << ticks << ": " << whereTheyDiffer(shown, whole);
        }
    }
}

// The craft moves a pixel on most ticks of the fall, and the altitude dot every few: after
// each tick the screen holds the Moon and the column they uncovered.
TEST(WindowRepaint, TheFallingCraftAndItsDotLeaveTheWindowAsDrawnAfresh) {
    const StillClock still;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    const int top = ui(form).jox->y();
    const QImage columnBefore = ui(form).picred->trail();
    for (int tick = 1; tick <= 60; ++tick) {
        ui(form).Timer1->deliverTick();
        QApplication::processEvents();
        ASSERT_EQ(shownOnScreen(form), drawnAfresh(form)) << "tick " << tick;
    }
    EXPECT_NE(ui(form).jox->y(), top) << "the craft moved";
    EXPECT_NE(ui(form).picred->trail(), columnBefore) << "dots were drawn";
}

TEST(WindowRepaint, TheScreenAfterEveryTickIsTheWindowDrawnAfresh) {
    const StillClock still;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    ASSERT_EQ(shownOnScreen(form), drawnAfresh(form)) << "before the first tick";

    flyAndCompare(form, ui(form).Timer1, 37, "free fall to the crash");

    // New, then a descent braked now and then, so that the flame, the gauge and the
    // read-out change too, down to the ground.
    ui(form).comnew->click();
    QApplication::processEvents();
    int ticks = 0;
    while (ui(form).Timer1->isActive()) {
        const bool burn = form.flight().vars().vitesse > 8.0f;
        if (burn != ui(form).mot->isChecked()) {
            QTest::mouseClick(ui(form).mot, Qt::LeftButton);
        }
        ui(form).Timer1->deliverTick();
        QApplication::processEvents();
        expectReadoutDrawnAfresh(form, ticks + 1, "braked descent");
        if (++ticks % 41 == 0 || !ui(form).Timer1->isActive()) {
            const QImage shown = shownOnScreen(form);
            const QImage whole = drawnAfresh(form);
            ASSERT_TRUE(shown == whole)
                << "braked descent, tick " << ticks << ": " << whereTheyDiffer(shown, whole);
        }
    }
    // The light blinks and the cloud goes on the ground.
    for (int i = 0; i < 4; ++i) {
        ui(form).Timer2->deliverTick();
        QApplication::processEvents();
        ASSERT_EQ(shownOnScreen(form), drawnAfresh(form)) << "blink " << i;
    }
    ui(form).Timer3->deliverTick();
    QApplication::processEvents();
    EXPECT_EQ(shownOnScreen(form), drawnAfresh(form)) << "the cloud gone";
    for (int i = 0; i < 4; ++i) {
        ui(form).Timer2->deliverTick();
        QApplication::processEvents();
        ASSERT_EQ(shownOnScreen(form), drawnAfresh(form)) << "blink " << i << " after the cloud";
    }
}

// After a soft landing the ascent stage climbs over the Moon, its dot up the column and into
// the zone.
TEST(WindowRepaint, TheClimbIsTheWindowDrawnAfresh) {
    const StillClock still;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int tick = 0; tick < 1455; ++tick) {
        ui(form).Timer1->deliverTick();
        QApplication::processEvents();
    }
    ui(form).power->setValue(5);
    QTest::mouseClick(ui(form).mot, Qt::LeftButton);
    flyAndCompare(form, ui(form).Timer1, 53, "the braked end of the descent");
    ASSERT_TRUE(ui(form).comdecoll->isVisible()) << "landed, not crashed";
    ui(form).comdecoll->click();
    QApplication::processEvents();
    ASSERT_TRUE(ui(form).Timer4->isActive());
    flyAndCompare(form, ui(form).Timer4, 29, "the climb");
}

}  // namespace
