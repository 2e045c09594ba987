/*
 * Checks keys pressed on the window's focused controls: Tab's round, Return and Enter on a button,
 * an arrow and Page Down on the slider. The fixture gives each test a fresh window and waits until
 * it is active, since without that no control would have the keyboard focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/window/form1.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

class WindowKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    TForm1 form;
};

TEST_F(WindowKeyboard, TabCyclesThroughTheSliderAndTheShownButtons) {
    EXPECT_EQ(focused(), ui(form).power) << "the slider has the focus at first";
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), ui(form).comnew);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), ui(form).power) << "the hidden take-off button is skipped";

    ui(form).comdecoll->show();
    // The first Tab reaches comnew, the second comdecoll, now that it is shown.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), ui(form).comdecoll);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), ui(form).power);
}

TEST_F(WindowKeyboard, EnterClicksTheFocusedButton) {
    QSignalSpy clicks(ui(form).comnew, &QPushButton::clicked);
    ui(form).comnew->setFocus();
    QTest::keyClick(ui(form).comnew, Qt::Key_Return);
    // Return is the main key and Enter the keypad's; Qt reports them as two different keys.
    QTest::keyClick(ui(form).comnew, Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(WindowKeyboard, ArrowKeysMoveTheThumbTheWayTheyPoint) {
    // Position 0 is at the top: Up moves towards it, Page Down two notches away.
    QTest::keyClick(ui(form).power, Qt::Key_Up);
    EXPECT_EQ(ui(form).power->value(), 8);
    QTest::keyClick(ui(form).power, Qt::Key_PageDown);
    EXPECT_EQ(ui(form).power->value(), 10);
    EXPECT_EQ(form.flight().board().slider, 10);
    // Up went from 9 to 8 and Page Down to 8 + 2 = 10, where thrust is (10 - 10) / 10 = 0.
    EXPECT_EQ(form.flight().vars().poussee, 0.0f);
}

}  // namespace
