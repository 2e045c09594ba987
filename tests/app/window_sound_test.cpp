// The sound switch of the window: M, the "Muet" sign and the choice kept in the settings.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QTest>

#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/soundswitch.h"

namespace {

// The muted choice lives in QSettings, which outlasts both the window and the test. It is
// therefore set to false before each test, so that a window starts with its sound on, and again
// afterwards, so that nothing leaks into the next one.
class WindowSound : public ::testing::Test {
protected:
    void SetUp() override { QSettings().setValue(SoundSwitch::kSettingKey, false); }
    void TearDown() override { QSettings().setValue(SoundSwitch::kSettingKey, false); }

    static std::unique_ptr<TForm1> shownWindow() {
        auto form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20);  // the first paint's follow-up
        return form;
    }
    // The label is found by its object name, so renaming mutesign breaks this lookup. The
    // reference is good only while the form lives.
    static const QLabel& sign(const TForm1& form) {
        return *form.findChild<QLabel*>(QStringLiteral("mutesign"));
    }
};

// The inner blocks matter: the first window is destroyed before the setting is read and the second
// one built, so the muted start can come only from the stored value.
TEST_F(WindowSound, MSwitchesTheSoundOffAndOnAndTheChoiceIsKept) {
    {
        const auto form = shownWindow();
        EXPECT_FALSE(form->sound().muted());
        EXPECT_FALSE(sign(*form).isVisible());
        QTest::keyClick(form.get(), Qt::Key_M);
        EXPECT_TRUE(form->sound().muted());
        EXPECT_TRUE(form->sound().sound().muted());
        EXPECT_TRUE(sign(*form).isVisible());
        EXPECT_EQ(sign(*form).text(), "Muet");
        // In the sky's top right corner, inside the scene.
        const QRect scene = form->findChild<QWidget*>(QStringLiteral("pic"))->geometry();
        EXPECT_TRUE(scene.contains(sign(*form).geometry())) << "the sign stays in the scene";
        // The contains check already rules out a negative distance, so the sign's top must lie 0
        // to 19 pixels below the scene's.
        EXPECT_LT(sign(*form).geometry().top() - scene.top(), 20);
    }
    EXPECT_TRUE(QSettings().value(SoundSwitch::kSettingKey).toBool());
    {
        const auto form = shownWindow();
        EXPECT_TRUE(form->sound().muted()) << "the next run starts muted";
        EXPECT_TRUE(sign(*form).isVisible());
        QTest::keyClick(form.get(), Qt::Key_M);
        EXPECT_FALSE(form->sound().muted());
        EXPECT_FALSE(sign(*form).isVisible());
    }
    EXPECT_FALSE(QSettings().value(SoundSwitch::kSettingKey).toBool());
}

TEST_F(WindowSound, MutingForOneRunLeavesTheChoiceAlone) {
    const auto form = shownWindow();
    // The second argument, false, keeps the change out of the settings: the sign appears, yet the
    // key keeps the false that SetUp wrote.
    form->sound().setMuted(true, false);  // as --mute does
    EXPECT_TRUE(sign(*form).isVisible());
    EXPECT_FALSE(QSettings().value(SoundSwitch::kSettingKey).toBool());
}

TEST_F(WindowSound, TheHelpListsTheKey) {
    EXPECT_TRUE(GameHelp::lines().contains("M : son coupé / rétabli"));
}

}  // namespace
