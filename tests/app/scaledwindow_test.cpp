#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>

#include "app/start/scaledwindow.h"
#include "app/start/screenfit.h"
#include "app/start/shownwhole.h"
#include "app/window/gamehelp.h"
#include "app/window/pause.h"
#include "tests/app/keptwindow.h"
#include "tests/support/controls.h"

namespace {

using jox_test::KeptWindow;
using jox_test::ui;

// What the scaled window has put on the screen, as the screen shows it: its own painting after
// every partial repaint, not a fresh one.
QImage onScreen(QWidget& view) {
    QApplication::processEvents();
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels in `band` of `shot` that are not `colour`.
int otherThan(const QImage& shot, const QRect& band, QRgb colour) {
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            count += shot.pixel(x, y) != colour;
        }
    }
    return count;
}

class ScaledReport : public KeptWindow, public ::testing::WithParamInterface<double> {};

// The report label fills its box with the panel's own colour: scaled, its edges fall inside
// pixels, which must show that colour whole and not a seam blended with what lay under them.
TEST_P(ScaledReport, ShowsNoSeamAroundTheReportLabel) {
    const double scale = GetParam();
    ScaledWindow view(*form, scale);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    fly(jox_test::kFreeFall);  // the report is written: its label alone is painted again
    QLabel* report = ui(*form).rapport;
    ASSERT_FALSE(report->text().isEmpty());
    const QImage shot = onScreen(view);
    const QRectF box = QRectF(report->rect().translated(report->mapTo(form.get(), QPoint())));
    const int left = int(std::floor(box.left() * scale));
    const int top = int(std::floor(box.top() * scale));
    const int right = int(std::floor(box.right() * scale + scale));  // past the last column
    const int bottom = int(std::floor(box.bottom() * scale + scale));
    const QRgb panel = shot.pixel(left - 4, top - 4);
    // Two pixels either side of each edge, along the edge; the text keeps a margin from all
    // of them but the left one, where only the outside is looked at.
    const QRect bands[] = {
        {left - 2, top - 2, right - left + 4, 5},
        {left - 2, bottom - 2, right - left + 4, 5},
        {right - 2, top - 2, 5, bottom - top + 4},
        {left - 2, top - 2, 2, bottom - top + 4},
    };
    for (const QRect& band : bands) {
        EXPECT_EQ(otherThan(shot, band, panel), 0)
            << "at " << scale << ", band " << band.x() << "," << band.y() << " " << band.width()
            << "x" << band.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledReport, ::testing::Values(0.93, 1.486, 1.70, 2.0));

struct Screen {
    const char* name;
    double scale;  // in full screen
};

// Worked by hand: 1920 / 687 and 1080 / 467 hold 2 whole times, 1280 x 800 once (800 / 467 is
// 1.71), and on 640 x 480 the window itself does not fit: 640 / 687 gives 0.93.
const Screen kScreens[] = {{"wide", 2.0}, {"laptop", 1.0}, {"small", 0.93}};

QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

class FullScreen : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        screen = screenNamed(GetParam().name);
        ASSERT_NE(screen, nullptr);
        form = std::make_unique<TForm1>();
        form->setScreen(screen);
        form->move(screen->geometry().topLeft() + QPoint(20, 30));
        shown = std::make_unique<ShownWhole>(*form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown->shown()));
        before = shown->shown().geometry();
    }
    void TearDown() override {
        shown.reset();
        form.reset();
    }

    // A key as the desktop delivers it, to the window that shows the game.
    void press(Qt::Key key) { QTest::keyClick(shown->shown().windowHandle(), key); }

    // Waits for the window that shows the game to fill the screen, or to leave it.
    bool filling(bool full) {
        return QTest::qWaitFor([&] {
            return shown->isFullScreen() == full && shown->shown().isFullScreen() == full &&
                   (!full || shown->shown().geometry() == screen->geometry());
        });
    }

    // The game's place on the full screen: scaled, in the middle.
    QRect gameArea() const {
        const QSize size = scaledSize(form->size(), GetParam().scale);
        const QSize spare = screen->geometry().size() - size;
        return {QPoint(spare.width() / 2, spare.height() / 2), size};
    }

    QScreen* screen = nullptr;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ShownWhole> shown;
    QRect before;
};

// F11 fills the screen with the game, as large as whole pixels allow, in the middle, black
// around; F11 again brings the window back where it was, at the size it had.
TEST_P(FullScreen, F11FillsTheScreenCentredOnBlackAndComesBack) {
    press(Qt::Key_F11);
    ASSERT_TRUE(filling(true));
    auto* view = dynamic_cast<ScaledWindow*>(&shown->shown());
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->scale(), GetParam().scale);
    const QImage shot = onScreen(*view);
    const QRect game = gameArea();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(shot.pixel(0, 0), black);
    EXPECT_EQ(shot.pixel(shot.width() - 1, shot.height() - 1), black);
    if (game.left() > 1) {
        EXPECT_EQ(otherThan(shot, QRect(0, 0, game.left() - 1, shot.height()), black), 0);
        EXPECT_EQ(
            otherThan(shot,
                      QRect(game.right() + 2, 0, shot.width() - game.right() - 2, shot.height()),
                      black),
            0);
    }
    // The form's light ground along the game's edges, a pixel in.
    const QRgb ground = shot.pixel(game.right() - 1, game.bottom() - 1);
    EXPECT_NE(ground, black);
    EXPECT_EQ(shot.pixel(game.left() + 1, game.top() + 1), ground);
    EXPECT_EQ(shot.pixel(game.right() - 1, game.top() + 1), ground);

    press(Qt::Key_F11);
    ASSERT_TRUE(filling(false));
    EXPECT_EQ(shown->shown().geometry(), before);
    EXPECT_TRUE(shown->shown().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown->shown()));
}

// Escape is the way back too; the desktop's own request and its leaving do the same as F11.
TEST_P(FullScreen, EscapeAndTheDesktopsRequestComeBackToo) {
    press(Qt::Key_F11);
    ASSERT_TRUE(filling(true));
    press(Qt::Key_Escape);
    ASSERT_TRUE(filling(false));
    EXPECT_EQ(shown->shown().geometry(), before);

    QWidget& window = shown->shown();
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    ASSERT_TRUE(filling(true));
    EXPECT_DOUBLE_EQ(dynamic_cast<ScaledWindow*>(&shown->shown())->scale(), GetParam().scale);
    QWidget& full = shown->shown();
    full.setWindowState(full.windowState() & ~Qt::WindowFullScreen);
    ASSERT_TRUE(filling(false));
    EXPECT_EQ(shown->shown().geometry(), before);
}

// In full screen the game's keys and clicks work as in its window: Escape first takes the help
// away, as any key does, and only then leaves full screen; out of it Escape does nothing.
TEST_P(FullScreen, KeysAndClicksWorkInFullScreen) {
    press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(shown->isFullScreen());
    press(Qt::Key_F11);
    ASSERT_TRUE(filling(true));
    press(Qt::Key_F1);
    EXPECT_TRUE(form->help().isShown());
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->help().isShown());
    QApplication::processEvents();
    EXPECT_TRUE(shown->isFullScreen());
    press(Qt::Key_P);
    EXPECT_TRUE(form->pause().isOn());
    press(Qt::Key_P);
    EXPECT_FALSE(form->pause().isOn());
    press(Qt::Key_Space);
    EXPECT_TRUE(form->flight().board().engine);

    auto* view = dynamic_cast<ScaledWindow*>(&shown->shown());
    QAbstractButton* motor = ui(*form).mot;
    const QPoint centre = motor->mapTo(form.get(), motor->rect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(centre));
    EXPECT_FALSE(form->flight().board().engine) << "a click on Motor";

    press(Qt::Key_Escape);
    ASSERT_TRUE(filling(false));
    press(Qt::Key_Space);
    EXPECT_TRUE(form->flight().board().engine) << "the keys go on in the window";
}

TEST(FullScreenHelp, TheHelpNamesF11) {
    EXPECT_TRUE(
        GameHelp::lines().join(QLatin1Char('\n')).contains(QStringLiteral("F11 : plein écran")));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
