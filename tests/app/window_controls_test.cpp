// What the controls tell the player: a read-out that always fits, tooltips that name the
// keys, and names and values for screen readers.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"
#include "scene/scenesign.h"
#include "tests/support/browser.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

// The read-out must end inside the panel's inner bevel.
void expectReadoutFits(const TForm1& form) {
    // The label's geometry is in its parent's coordinates, so it is held against the panel's own
    // rectangle, brought in by 2 pixels on each side. In a panel 100 pixels wide the read-out may
    // cover columns 2 to 97, and touching those edges still counts as inside.
    const QRect inside = ui(form).Panel1->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(ui(form).Label1->geometry()))
        << ui(form).Label1->text().toStdString() << " at " << ui(form).Label1->x() << ", width "
        << ui(form).Label1->width() << " in a panel of " << ui(form).Panel1->width();
}

TEST(WindowReadout, TheWidestSpeedsFitInThePanelAtTheReadoutsHeight) {
    TForm1 form;
    // Read before the loop sets a text, so 19 is the size the window itself gives the read-out.
    EXPECT_EQ(ui(form).Label1->font().pixelSize(), 19);
    // One speed comes with a point and with a comma, since the two marks may differ in width and
    // the locale decides which is shown.
    for (const char* text : {"V: -132.4 m/s", "V: 168.9 m/s", "V: -132,4 m/s", "V: 999.9 m/s"}) {
        ui(form).Label1->setReadout(QString::fromLatin1(text));
        expectReadoutFits(form);
    }
}

TEST(WindowReadout, FitsOnEveryStepOfAFlightAtFullThrust) {
    TForm1 form;
    // The scale runs backwards: 0 is the full-thrust end of the slider.
    ui(form).power->setValue(0);
    ui(form).mot->click();
    bool climbedFast = false;
    // The cap of 10000 ticks ends the loop even if the craft never lands. The timer is then still
    // active, and the last expectation reports it.
    for (int i = 0; ui(form).Timer1->isActive() && i < 10000; ++i) {
        ui(form).Timer1->deliverTick();
        // A climb has a negative speed. The flag latches, because the craft falls again before the
        // loop ends.
        climbedFast = climbedFast || form.flight().vars().vitesse < -132.0f;
        // Stops at the first misfit rather than repeating it for each later tick. The timer may
        // then still be running, so the expectations after the loop can fail as well.
        if (::testing::Test::HasFailure()) {
            break;
        }
        expectReadoutFits(form);
    }
    EXPECT_TRUE(climbedFast) << "the flight reached the widest climbing speeds";
    EXPECT_FALSE(ui(form).Timer1->isActive()) << "and came down";
}

TEST(WindowHints, EachControlsTooltipNamesItsKey) {
    TForm1 form;
    const struct {
        QWidget* control;
        const char* key;
    } cases[] = {
        {ui(form).mot, "Espace"},
        {ui(form).power, "Haut / Bas"},
        {ui(form).power, "Page préc. / suiv."},
        {ui(form).power, "Début / Fin"},
        {ui(form).comnew, "(N)"},
        {ui(form).comdecoll, "(T)"},
    };
    // The slider has three rows because its one tooltip must name all three pairs of keys.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.control->toolTip().contains(QString::fromUtf8(c.key)))
            << c.control->objectName().toStdString() << ": " << c.control->toolTip().toStdString();
    }
}

TEST(WindowHints, ScreenReadersGetNamesAndValues) {
    TForm1 form;
    form.show();
    const struct {
        QObject* control;
        const char* name;
    } names[] = {
        {ui(form).power, "Power"},         {ui(form).gauge, "Carburant"}, {ui(form).Image1, "Logo"},
        {ui(form).pic, "Scène"},           {ui(form).mot, "Motor"},       {ui(form).comnew, "New"},
        {ui(form).comdecoll, "Décollage"}, {ui(form).picred, "Altitude"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(n.control);
        ASSERT_NE(face, nullptr) << n.name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(n.name));
    }

    // The interface is fetched once and read twice, so the second reading shows that it follows
    // the slider and is not a copy made at the start.
    QAccessibleValueInterface* power =
        QAccessible::queryAccessibleInterface(ui(form).power)->valueInterface();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->currentValue().toInt(), 9);
    ui(form).power->setValue(3);
    EXPECT_EQ(power->currentValue().toInt(), 3);

    QAccessibleInterface* fuel = QAccessible::queryAccessibleInterface(ui(form).gauge);
    EXPECT_EQ(fuel->text(QAccessible::Value), "100 %");
    // The engine switch is told as a toggle, with its state.
    QAccessibleInterface* engine = QAccessible::queryAccessibleInterface(ui(form).mot);
    EXPECT_EQ(engine->role(), QAccessible::CheckBox);
    EXPECT_TRUE(engine->state().checkable);
    EXPECT_FALSE(engine->state().checked);
    // Back to full thrust from the 3 set above, since the fuel figures below depend on the thrust.
    ui(form).power->setValue(0);
    ui(form).mot->click();
    EXPECT_TRUE(engine->state().checked);
    for (int i = 0; i < 50; ++i) {
        ui(form).Timer1->deliverTick();
    }
    // 1500 read as 75 % fits a full tank of 2000: fifty ticks at full thrust burn 500, or ten a
    // tick on average.
    EXPECT_EQ(ui(form).gauge->value(), 1500);
    EXPECT_EQ(fuel->text(QAccessible::Value), "75 %");
}

}  // namespace

namespace {

// Whether any shown widget of the game says `words`: a message box, a sign or a label.
bool saidInTheWindow(const QString& words) {
    // Goes through child widgets as well as windows, so a sign inside the form is found like a
    // separate box. Hidden widgets are skipped because they keep their text after they leave the
    // screen.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible()) {
            continue;
        }
        QString text;
        if (const auto* box = qobject_cast<QMessageBox*>(widget)) {
            text = box->text();
        } else if (const auto* sign = qobject_cast<SceneSign*>(widget)) {
            // Title and lines are joined by line breaks, so words that wrap from one line to the
            // next are not found. Search for something that stays on one line.
            text = sign->title() + QLatin1Char('\n') + sign->lines().join(QLatin1Char('\n'));
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        }
        if (text.contains(words)) {
            return true;
        }
    }
    return false;
}

// With no browser to hand the page to, the logo says so rather than do nothing.
TEST(WindowLogo, SaysSoWhenNoBrowserOpens) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    {
        StandInBrowser browser;
        QTest::mouseClick(ui(form).Image1, Qt::LeftButton);
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_FALSE(saidInTheWindow(QStringLiteral("xdg-utils")));
    }
    // The offscreen platform, like a desktop without xdg-open, has nothing to open it with.
    QTest::mouseClick(ui(form).Image1, Qt::LeftButton);
    // Polls while events are handled, so the message may appear some time after the click has
    // returned.
    EXPECT_TRUE(QTest::qWaitFor([] { return saidInTheWindow(QStringLiteral("xdg-utils")); }));
}

}  // namespace
