// "Show me" in the help: the window plays the pilot's best landing and climb through its
// controls, on ticks the test delivers, and the player can take over at any moment.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <sstream>
#include <string>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/play/showme.h"
#include "app/window/form1.h"
#include "app/window/gamehelp.h"
#include "app/window/pause.h"
#include "scene/scenesign.h"
#include "tests/support/controls.h"
#include "tests/support/reports.h"
#include "tools/replay/json.h"
#include "tools/replay/replay.h"

namespace {

using jox_test::ui;

// The state the flight rules alone, through the replay tool, end the same flight in.
std::string headlessEnd(std::vector<replay::Command> flight) {
    flight.push_back(replay::Command{replay::Verb::Print});
    std::ostringstream out;
    replay::play(flight, out);
    const std::string all = out.str();
    const std::size_t start = all.rfind('\n', all.size() - 2);
    return all.substr(start + 1, all.size() - start - 2);
}

// A window whose clock stands still: every tick is delivered by the test.
class ShowMeWindow : public ::testing::Test {
protected:
    ShowMeWindow() {
        form.setLocale(QLocale::c());  // the read-out with the replay tool's decimal point
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        holdAll();
    }

    void holdAll() {
        for (GameTimer* timer : form.findChildren<GameTimer*>()) {
            if (!timer->isHeld()) {
                timer->hold();
            }
        }
    }

    // One round as the game's clock would give it: a tick of the flight timer that runs, or
    // of the replay's own timer when none does. False when nothing runs.
    bool round() {
        holdAll();  // a replay's own timer is made when the replay starts
        for (GameTimer* timer : {ui(form).Timer1, ui(form).Timer4,
                                 form.findChild<GameTimer*>(QStringLiteral("ReplayPace"))}) {
            if (timer != nullptr && timer->isActive()) {
                timer->deliverTick();
                return true;
            }
        }
        return false;
    }

    // Rounds until `done` holds, at most `limit`; how many.
    template <typename Done>
    int roundsUntil(Done done, int limit = 20000) {
        int n = 0;
        while (!done() && n < limit && round()) {
            ++n;
        }
        rounds += n;
        return n;
    }

    void openHelp() {
        QTest::keyClick(&form, Qt::Key_F1);
        ASSERT_TRUE(form.help().isShown());
    }

    bool noticeShown() const { return ui(form).demonotice->isVisible(); }
    std::string report() const { return form.flight().board().rapport; }

    TForm1 form;
    int rounds = 0;
};

TEST_F(ShowMeWindow, PlaysTheBestLandingThenTheClimbToTheRescue) {
    // A flight of the player's own first: the demonstration starts a new descent.
    ui(form).mot->click();
    roundsUntil([] { return false; }, 300);
    openHelp();
    QTest::keyClick(&form, Qt::Key_S);
    EXPECT_FALSE(form.help().isShown());
    EXPECT_TRUE(form.showMe().playing());
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(form.flight().board().fuel, 2000) << "a new descent, full tank";
    EXPECT_FALSE(ui(form).mot->isChecked());

    rounds = 0;
    roundsUntil([&] { return !ui(form).Timer1->isActive(); });
    EXPECT_EQ(report(), jox_test::kSuccess);
    EXPECT_TRUE(noticeShown()) << "still playing: the climb comes";

    roundsUntil([&] { return !form.replaying(); });
    EXPECT_EQ(report(), jox_test::kRescue);
    EXPECT_FALSE(form.showMe().playing());
    EXPECT_FALSE(noticeShown()) << "the demonstration is over";
    // Tick for tick the flight the rules fly from the same script.
    EXPECT_EQ(replay::stateLine(static_cast<std::uint64_t>(rounds), "none", form.flight(), nullptr),
              headlessEnd(ShowMe::flight()));
}

TEST_F(ShowMeWindow, TheHelpsButtonStartsItToo) {
    openHelp();
    QPushButton* button = form.help().showMeButton();
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(form.help().sign().box().contains(button->geometry())) << "in the help's box";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(form.help().isShown());
    EXPECT_TRUE(form.showMe().playing());
    EXPECT_TRUE(noticeShown());
    roundsUntil([&] { return !ui(form).Timer1->isActive(); });
    EXPECT_EQ(report(), jox_test::kSuccess);
}

// Show me and About side by side, the pair centred at the foot of the box.
TEST_F(ShowMeWindow, TheHelpsButtonsSitCentredAtTheFootOfTheBox) {
    openHelp();
    const QRect box = form.help().sign().box();
    const QRect showMe = form.help().showMeButton()->geometry();
    const QRect about = form.help().aboutButton()->geometry();
    const QRect pair = showMe | about;
    EXPECT_TRUE(box.contains(pair)) << "inside the sign's box";
    EXPECT_FALSE(showMe.intersects(about));
    EXPECT_EQ(showMe.top(), about.top()) << "on one line";
    EXPECT_LE(std::abs(pair.center().x() - box.center().x()), 1) << "centred";
    EXPECT_GT(pair.top(), box.center().y()) << "below the lines, in the lower half";
    EXPECT_GE(box.bottom() - pair.bottom(), 8) << "clear of the box's edge";
}

TEST_F(ShowMeWindow, FromAPausedGameItFliesAtOnce) {
    form.pause().begin();
    openHelp();
    QTest::keyClick(&form, Qt::Key_S);
    EXPECT_FALSE(form.pause().isOn()) << "its new descent ends the pause";
    EXPECT_TRUE(form.showMe().playing());
    EXPECT_GT(roundsUntil([&] { return !ui(form).Timer1->isActive(); }, 5000), 0);
    EXPECT_EQ(report(), jox_test::kSuccess);
}

TEST_F(ShowMeWindow, SWithoutTheHelpIsNoDemonstration) {
    QTest::keyClick(&form, Qt::Key_S);
    EXPECT_FALSE(form.showMe().playing());
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(form.replaying());
}

TEST_F(ShowMeWindow, AnyOtherKeyOnlyClosesTheHelp) {
    openHelp();
    QTest::keyClick(&form, Qt::Key_X);
    EXPECT_FALSE(form.help().isShown());
    EXPECT_FALSE(form.showMe().playing());
}

// The player's hand takes over, whatever it touches; the notice goes with the demonstration.
struct Takeover {
    const char* name;
    void (*act)(TForm1&);
};

class TakingOver : public ShowMeWindow, public testing::WithParamInterface<Takeover> {};

TEST_P(TakingOver, ThePlayerFliesOnFromWhereTheDemonstrationWas) {
    openHelp();
    QTest::keyClick(&form, Qt::Key_S);
    roundsUntil([] { return false; }, 1495);  // braking at full thrust by now
    ASSERT_TRUE(form.showMe().playing());
    GetParam().act(form);
    EXPECT_FALSE(form.replaying());
    EXPECT_FALSE(form.showMe().playing());
    EXPECT_FALSE(noticeShown());
    // Nothing plays any more: the controls stay where the player left them.
    const bool engine = ui(form).mot->isChecked();
    const int slider = ui(form).power->value();
    roundsUntil([] { return false; }, 50);
    EXPECT_EQ(ui(form).mot->isChecked(), engine);
    EXPECT_EQ(ui(form).power->value(), slider);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TakingOver,
    testing::Values(Takeover{"Motor", [](TForm1& f) { ui(f).mot->click(); }},
                    Takeover{"Slider", [](TForm1& f) { ui(f).power->setValue(7); }},
                    Takeover{"SpaceKey", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Space); }},
                    Takeover{"New", [](TForm1& f) { ui(f).comnew->click(); }}),
    [](const testing::TestParamInfo<Takeover>& info) { return info.param.name; });

}  // namespace
