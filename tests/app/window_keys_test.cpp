// The game's keys, pressed as real key events into the window with the focus on each of its
// focusable controls in turn.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/pause.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

constexpr int kStartPosition = 5;  // thrust 0.5, with room to move both ways

// A window after a soft landing: the take-off button is shown, so all three focusable
// controls can take the focus; the engine is off and the slider in the middle.
class LandedWindow {
public:
    LandedWindow() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        for (int i = 0; i < 1455; ++i) {
            ui(form).Timer1->deliverTick();
        }
        ui(form).power->setValue(5);
        ui(form).mot->click();
        for (int i = 0; ui(form).Timer1->isActive() && i < 10000; ++i) {
            ui(form).Timer1->deliverTick();
        }
        ui(form).mot->click();
        ui(form).power->setValue(kStartPosition);
    }

    bool landed() const {
        return ui(form).comdecoll->isVisible() && !ui(form).Timer1->isActive() &&
               !form.flight().board().engine && ui(form).power->value() == kStartPosition;
    }

    TForm1 form;
};

struct Outcome {
    bool engine = false;
    int slider = kStartPosition;
    bool descending = false;  // a new descent began
    bool climbing = false;    // the take-off began
    bool paused = false;
    bool help = false;
    bool closed = false;  // the window closed, as by its close button
};

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    Outcome expected;
};

Outcome engineOn() {
    Outcome o;
    o.engine = true;
    return o;
}
Outcome slider(int position) {
    Outcome o;
    o.slider = position;
    return o;
}
Outcome newDescent() {
    Outcome o;
    o.descending = true;
    o.slider = 9;  // the reset's position
    return o;
}
Outcome takeoff() {
    Outcome o;
    o.climbing = true;
    o.engine = true;  // the take-off switches the engine on at thrust 0.2
    o.slider = 8;
    return o;
}
Outcome paused() {
    Outcome o;
    o.paused = true;
    return o;
}
Outcome closed() {
    Outcome o;
    o.closed = true;
    return o;
}
Outcome help() {
    Outcome o;
    o.paused = true;  // the game stands still under the help
    o.help = true;
    return o;
}

const KeyCase kKeys[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier, engineOn()},
    {"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, engineOn()},
    {"Up", Qt::Key_Up, Qt::NoModifier, slider(4)},
    {"Down", Qt::Key_Down, Qt::NoModifier, slider(6)},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, slider(3)},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, slider(7)},
    {"Home", Qt::Key_Home, Qt::NoModifier, slider(0)},
    {"End", Qt::Key_End, Qt::NoModifier, slider(10)},
    {"KeypadUp", Qt::Key_Up, Qt::KeypadModifier, slider(4)},
    {"N", Qt::Key_N, Qt::NoModifier, newDescent()},
    {"ShiftN", Qt::Key_N, Qt::ShiftModifier, newDescent()},
    {"CtrlN", Qt::Key_N, Qt::ControlModifier, newDescent()},
    {"T", Qt::Key_T, Qt::NoModifier, takeoff()},
    {"P", Qt::Key_P, Qt::NoModifier, paused()},
    {"Pause", Qt::Key_Pause, Qt::NoModifier, paused()},
    {"F1", Qt::Key_F1, Qt::NoModifier, help()},
    {"CtrlQ", Qt::Key_Q, Qt::ControlModifier, closed()},
    {"CtrlW", Qt::Key_W, Qt::ControlModifier, closed()},
    {"Q", Qt::Key_Q, Qt::NoModifier, Outcome{}},
    // Not the game's: nothing of the game changes (Tab only moves the focus).
    {"AltT", Qt::Key_T, Qt::AltModifier, Outcome{}},
    {"X", Qt::Key_X, Qt::NoModifier, Outcome{}},
};

// Object names, looked up with findChild(); they must match the names that the window gives its
// controls.
const char* const kFocus[] = {"power", "comnew", "comdecoll"};

class WindowKeys : public ::testing::TestWithParam<std::tuple<KeyCase, const char*>> {};

TEST_P(WindowKeys, DoWhatTheTableSaysWhateverHasTheFocus) {
    const auto& [c, focusName] = GetParam();
    LandedWindow landed;
    TForm1& form = landed.form;
    ASSERT_TRUE(landed.landed());
    auto* target = form.findChild<QWidget*>(QLatin1String(focusName));
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);
    QSignalSpy newClicks(ui(form).comnew, &QPushButton::clicked);
    QSignalSpy takeoffClicks(ui(form).comdecoll, &QPushButton::clicked);

    QTest::keyClick(target, static_cast<Qt::Key>(c.key), c.modifiers);

    const Outcome& e = c.expected;
    const flight::Board& board = form.flight().board();
    EXPECT_EQ(board.engine, e.engine);
    EXPECT_EQ(ui(form).mot->isChecked(), e.engine) << "the button shows the engine";
    EXPECT_EQ(board.slider, e.slider);
    EXPECT_EQ(ui(form).power->value(), e.slider);
    EXPECT_EQ(form.flight().vars().poussee, static_cast<float>((10 - e.slider) / 10.0));
    EXPECT_EQ(ui(form).Timer1->isActive(), e.descending);
    EXPECT_EQ(board.rapport.empty(), e.descending) << "New clears the report";
    EXPECT_EQ(ui(form).Timer4->isActive(), e.climbing);
    EXPECT_EQ(form.pause().isOn(), e.paused);
    EXPECT_EQ(ui(form).Timer2->isHeld(), e.paused);
    EXPECT_EQ(form.help().isShown(), e.help);
    EXPECT_EQ(form.isVisible(), !e.closed);
    // No key clicks a push button, the focused one included: N and T run the buttons'
    // handlers themselves.
    EXPECT_EQ(newClicks.count(), 0);
    EXPECT_EQ(takeoffClicks.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowKeys, ::testing::Combine(::testing::ValuesIn(kKeys), ::testing::ValuesIn(kFocus)),
    [](const ::testing::TestParamInfo<WindowKeys::ParamType>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, hence
        // results such as PageUp_on_comnew.
        return std::string(std::get<0>(info.param).name) + "_on_" + std::get<1>(info.param);
    });

// Sends one key press as the keyboard's repeat does while the key is held.
void repeat(QWidget* target, Qt::Key key) {
    // The last argument marks the event as an automatic repeat, which sets it apart from the first
    // press sent by QTest::keyPress().
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &press);
}

TEST(WindowKeysHeld, AHeldThrustKeyMovesOneNotchARepeatAndASwitchActsOnce) {
    LandedWindow landed;
    TForm1& form = landed.form;
    QTest::keyPress(ui(form).power, Qt::Key_Up);
    repeat(ui(form).power, Qt::Key_Up);
    repeat(ui(form).power, Qt::Key_Up);
    QTest::keyRelease(ui(form).power, Qt::Key_Up);
    EXPECT_EQ(ui(form).power->value(), kStartPosition - 3);

    QTest::keyPress(ui(form).power, Qt::Key_Space);
    repeat(ui(form).power, Qt::Key_Space);
    repeat(ui(form).power, Qt::Key_Space);
    QTest::keyRelease(ui(form).power, Qt::Key_Space);
    EXPECT_TRUE(form.flight().board().engine) << "held Space switched the engine on once";
}

// Held longer than the keyboard's repeat delay, F1 keeps the help it opened.
TEST(WindowKeysHeld, AHeldF1KeepsTheHelpOpen) {
    LandedWindow landed;
    TForm1& form = landed.form;
    QTest::keyPress(ui(form).power, Qt::Key_F1);
    repeat(ui(form).power, Qt::Key_F1);
    repeat(ui(form).power, Qt::Key_F1);
    QTest::keyRelease(ui(form).power, Qt::Key_F1);
    EXPECT_TRUE(form.help().isShown());
    QTest::keyClick(ui(form).power, Qt::Key_F1);
    EXPECT_FALSE(form.help().isShown()) << "a new press closes it";
}

// One step of the wheel is one notch, away from the player more thrust; a fine wheel's
// eighths add up to whole notches.
TEST(WindowKeysHeld, EachStepOfTheWheelIsOneNotch) {
    LandedWindow landed;
    TForm1& form = landed.form;
    QSlider* power = ui(form).power;
    const auto turn = [power](int delta) {
        const QPointF at = power->rect().center();
        QWheelEvent wheel(at, power->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(power, &wheel);
    };
    const struct {
        int delta;
        int position;
    } steps[] = {{120, kStartPosition - 1}, {120, kStartPosition - 2}, {-120, kStartPosition - 1},
                 {60, kStartPosition - 1},  {60, kStartPosition - 2},  {-240, kStartPosition}};
    for (const auto& step : steps) {
        turn(step.delta);
        EXPECT_EQ(power->value(), step.position) << step.delta;
        EXPECT_EQ(form.flight().board().slider, step.position);
    }
}

TEST(WindowKeysHeld, TheSliderStopsAtItsEnds) {
    LandedWindow landed;
    TForm1& form = landed.form;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(ui(form).comnew, Qt::Key_Up);
    }
    EXPECT_EQ(ui(form).power->value(), 0);
    QTest::keyClick(ui(form).comnew, Qt::Key_PageDown);
    EXPECT_EQ(ui(form).power->value(), 2);
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(ui(form).comnew, Qt::Key_Down);
    }
    EXPECT_EQ(ui(form).power->value(), 10);
}

TEST(WindowKeysHeld, TDoesNothingWhileTheTakeOffButtonIsHidden) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ui(form).Timer1->deliverTick();
    const float ypos = form.flight().vars().ypos;
    QTest::keyClick(ui(form).power, Qt::Key_T);
    EXPECT_FALSE(ui(form).Timer4->isActive());
    EXPECT_TRUE(ui(form).Timer1->isActive());
    EXPECT_EQ(form.flight().vars().ypos, ypos);
}

TEST(WindowKeysHeld, TabAndEnterStillBelongToTheFocusedControl) {
    LandedWindow landed;
    TForm1& form = landed.form;
    ui(form).power->setFocus();
    QTest::keyClick(ui(form).power, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui(form).comnew);
    QTest::keyClick(ui(form).comnew, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui(form).comdecoll);
    QSignalSpy clicks(ui(form).comdecoll, &QPushButton::clicked);
    QTest::keyClick(ui(form).comdecoll, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(ui(form).Timer4->isActive());
}

}  // namespace
