// What the controls tell the player: a read-out that always fits, tooltips that name the
// keys, and names and values for screen readers.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "app/form1.h"
#include "app/gametimer.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"

namespace {

// The read-out must end inside the panel's inner bevel.
void expectReadoutFits(const TForm1& form) {
    // The rectangle shrinks by two pixels on each side, and contains() demands the whole label, so
    // a read-out that merely touches the bevel already fails. The message gives position and
    // width, from which the overflow can be worked out.
    const QRect inside = form.Panel1->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(form.Label1->geometry()))
        << form.Label1->text().toStdString() << " at " << form.Label1->x() << ", width "
        << form.Label1->width() << " in a panel of " << form.Panel1->width();
}

// setReadout() puts the texts in directly, without a flight. They cover a minus sign, three digits
// before the separator, and both the point and the comma. The font size is checked first, so that
// the fit cannot be won with smaller letters.
TEST(WindowReadout, TheWidestSpeedsFitInThePanelAtTheReadoutsHeight) {
    TForm1 form;
    EXPECT_EQ(form.Label1->font().pixelSize(), 19);
    for (const char* text : {"V: -132.4 m/s", "V: 168.9 m/s", "V: -132,4 m/s", "V: 999.9 m/s"}) {
        form.Label1->setReadout(QString::fromLatin1(text));
        expectReadoutFits(form);
    }
}

// Position 0 of the slider is full thrust. It burns 10 units a tick, so the tank of 2000 lasts 200
// ticks; the craft then falls back and Timer1 stops. The limit of 10000 ends the loop should the
// flight never finish.
TEST(WindowReadout, FitsOnEveryStepOfAFlightAtFullThrust) {
    TForm1 form;
    form.power->setValue(0);
    form.mot->click();
    bool climbedFast = false;
    for (int i = 0; form.Timer1->isActive() && i < 10000; ++i) {
        form.Timer1->deliverTick();
        climbedFast = climbedFast || form.flight().vars().vitesse < -132.0f;
        // Ends the loop at the first misfit, which would otherwise be reported again on thousands
        // of further ticks.
        if (::testing::Test::HasFailure()) {
            break;
        }
        expectReadoutFits(form);
    }
    // Without this the loop could pass on a flight that never showed a wide negative speed.
    EXPECT_TRUE(climbedFast) << "the flight reached the widest climbing speeds";
    EXPECT_FALSE(form.Timer1->isActive()) << "and came down";
}

TEST(WindowHints, EachControlsTooltipNamesItsKey) {
    TForm1 form;
    const struct {
        QWidget* control;
        const char* key;
    } cases[] = {
        {form.mot, "Espace"},        {form.power, "Haut / Bas"}, {form.power, "Page préc. / suiv."},
        {form.power, "Début / Fin"}, {form.comnew, "(N)"},       {form.comdecoll, "(T)"},
    };
    // The slider appears three times because its one tooltip has to name three pairs of keys; each
    // row looks for its own part of the text.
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
        {form.power, "Power"}, {form.gauge, "Fuel"}, {form.Image1, "Logo"},
        {form.pic, "Scène"},   {form.mot, "Motor"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(n.control);
        // Stops here on a control without an interface, as the next line dereferences the pointer.
        ASSERT_NE(face, nullptr) << n.name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(n.name));
    }

    QAccessibleValueInterface* power =
        QAccessible::queryAccessibleInterface(form.power)->valueInterface();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->currentValue().toInt(), 9);
    form.power->setValue(3);
    EXPECT_EQ(power->currentValue().toInt(), 3);

    QAccessibleInterface* fuel = QAccessible::queryAccessibleInterface(form.gauge);
    EXPECT_EQ(fuel->text(QAccessible::Value), "100 %");
    // The engine switch is told as a toggle, with its state.
    QAccessibleInterface* engine = QAccessible::queryAccessibleInterface(form.mot);
    EXPECT_EQ(engine->role(), QAccessible::CheckBox);
    EXPECT_TRUE(engine->state().checkable);
    EXPECT_FALSE(engine->state().checked);
    // Thrust is set before the engine starts, so all 50 ticks burn 10 units: 2000 - 500 = 1500,
    // which is 75 % of the full tank.
    form.power->setValue(0);
    form.mot->click();
    EXPECT_TRUE(engine->state().checked);
    for (int i = 0; i < 50; ++i) {
        form.Timer1->deliverTick();
    }
    EXPECT_EQ(form.gauge->value(), 1500);
    EXPECT_EQ(fuel->text(QAccessible::Value), "75 %");
}

}  // namespace
