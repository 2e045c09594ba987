// A random player at the real window: thousands of clicks, slider moves and key presses
// between timer ticks delivered by hand, with the game's rules checked after every one of
// them. The player is steered, loosely, so that every report of the game turns up: some
// descents are braked well, some badly, some not at all; some climbs go up with enough fuel,
// some coast and fall back, some are braked on the way down.
//
// The game is seeded: JOX_PLAY_SEED=<number> replays one game exactly.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ambient/weblink.h"
#include "app/form1.h"
#include "app/gametimer.h"
#include "browser.h"
#include "flight/flight.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/shapecontrol.h"

namespace {

using flight::Board;
using flight::Vars;

constexpr std::uint64_t kDefaultSeed = 21;
constexpr int kTouchdownsPerSession = 3;
constexpr int kMostTouchdownsPerSession = 10;
constexpr int kMinimumActions = 3000;

// The fixed places of the controls that never move, and the two lines of the climb.
constexpr int kBaseTop = 425;
constexpr int kNuageTop = 419;
constexpr int kLabel1Left = 177;
constexpr int kGroundLine = 400;
constexpr int kFallBackLine = 403;
constexpr long double kRendezvousLine = 440 * 2 / 5.0L - 10.0L;  // 166

// Draws by hand rather than through the library's distributions, whose results differ from
// one standard library to the next: a seed must replay the same game everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double real(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }

private:
    std::mt19937_64 engine_;
};

// Holds back the game's own wake-ups while the player plays: every tick comes from
// deliverTick(), so the game never depends on how fast this machine runs and a seed replays
// exactly. Events still flow, so the window paints as it would.
class HeldClock : public QObject {
public:
    explicit HeldClock(const TForm1& form) {
        for (const GameTimer* timer : form.findChildren<GameTimer*>()) {
            const auto start = reinterpret_cast<std::uintptr_t>(timer);
            timers_.push_back({start, start + sizeof(GameTimer)});
        }
        qApp->installEventFilter(this);
    }
    ~HeldClock() override { qApp->removeEventFilter(this); }
    std::size_t held() const { return timers_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer || !qobject_cast<QTimer*>(watched)) {
            return false;
        }
        // A game timer's wake-up is a QTimer that lives inside the GameTimer object itself.
        const auto at = reinterpret_cast<std::uintptr_t>(watched);
        return std::any_of(timers_.begin(), timers_.end(), [at](const auto& range) {
            return at >= range.first && at < range.second;
        });
    }

private:
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> timers_;
};

// ---------------------------------------------------------------------------------------
// The seven reports.

enum Ending {
    kCrash,
    kHeavyDamage,
    kSuccess,
    kRescue,
    kTakeoffCrash,
    kTakeoffDamage,
    kBackAlready,
    kEndings
};

const char* endingText(int ending) {
    namespace r = flight::reports;
    const char* const texts[kEndings] = {r::kCrash,      r::kHeavyDamage,  r::kSuccess,
                                         r::kRescue,     r::kTakeoffCrash, r::kTakeoffDamage,
                                         r::kBackAlready};
    return texts[ending];
}

const char* endingName(int ending) {
    const char* const names[kEndings] = {
        "touchdown: crash", "touchdown: heavy damage", "touchdown: success",    "take-off: rescue",
        "take-off: crash",  "take-off: heavy damage",  "take-off: back already"};
    return names[ending];
}

int endingOf(const std::string& report) {
    for (int e = 0; e < kEndings; ++e) {
        if (report == endingText(e)) {
            return e;
        }
    }
    return -1;
}

// What the player did, by kind.
enum Action { kEngine, kWheel, kDrag, kKey, kNew, kTakeoff, kLogo, kTab, kEnter, kActions };

const char* actionName(int action) {
    const char* const names[kActions] = {"Motor clicks", "wheel notches", "drags",
                                         "slider keys",  "New",           "Décollage",
                                         "logo clicks",  "Tab",           "Enter"};
    return names[action];
}

struct Tally {
    std::array<int, kEndings> endings{};
    int immediateBacks = 0;  // "Déjà de retour?" on the first step of a climb
    int emptyTakeoffs = 0;   // Décollage pressed with an empty tank
    std::array<int, kActions> actions{};
    std::array<int, kActions> effective{};  // actions that changed what they should
    std::uint64_t ticks = 0;
    int totalActions() const {
        int n = 0;
        for (int a : actions) {
            n += a;
        }
        return n;
    }
};

// The thrust a slider position gives: (10 - position) / 10, stored in single precision.
float thrustAt(int position) {
    return static_cast<float>((10 - position) / 10.0L);
}

bool sameVars(const Vars& a, const Vars& b) {
    return std::memcmp(&a, &b, sizeof(Vars)) == 0;
}

bool sameBoard(const Board& a, const Board& b) {
    return a.joxTop == b.joxTop && a.joxVisible == b.joxVisible && a.joxPicture == b.joxPicture &&
           a.moduleTop == b.moduleTop && a.moduleVisible == b.moduleVisible &&
           a.baseVisible == b.baseVisible && a.flam1Top == b.flam1Top &&
           a.flam1Visible == b.flam1Visible && a.luxTop == b.luxTop &&
           a.luxVisible == b.luxVisible && a.nuageVisible == b.nuageVisible && a.fuel == b.fuel &&
           a.dial == b.dial && a.slider == b.slider && a.engine == b.engine &&
           a.label1 == b.label1 && a.rapport == b.rapport &&
           a.comdecollVisible == b.comdecollVisible && a.timer1 == b.timer1 &&
           a.timer3 == b.timer3 && a.timer4 == b.timer4 && a.dotsDrawn == b.dotsDrawn &&
           a.wipes == b.wipes;
}

struct Snapshot {
    Board board;
    Vars vars;
    bool operator==(const Snapshot& other) const {
        return sameBoard(board, other.board) && sameVars(vars, other.vars);
    }
};

// Where the slider's handle is, worked out as QSlider itself does for a vertical slider.
QRect handleRect(const QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = !slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

// Where a key puts the slider: position 0, full thrust, is at the top; a step is one notch,
// a page two, Home and End go to the ends.
int keyTarget(Qt::Key key, int from) {
    switch (key) {
        case Qt::Key_Up:
            return std::max(from - 1, 0);
        case Qt::Key_Down:
            return std::min(from + 1, 10);
        case Qt::Key_PageUp:
            return std::max(from - 2, 0);
        case Qt::Key_PageDown:
            return std::min(from + 2, 10);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return 10;
        default:
            return from;
    }
}

const char* keyName(Qt::Key key) {
    switch (key) {
        case Qt::Key_Up:
            return "Up";
        case Qt::Key_Down:
            return "Down";
        case Qt::Key_PageUp:
            return "PageUp";
        case Qt::Key_PageDown:
            return "PageDown";
        case Qt::Key_Home:
            return "Home";
        case Qt::Key_End:
            return "End";
        default:
            return "?";
    }
}

bool trailIsEmpty(const PaintBox* box) {
    const QImage& trail = box->trail();
    const uchar* bits = trail.constBits();
    return std::all_of(bits, bits + trail.sizeInBytes(), [](uchar byte) { return byte == 0; });
}

QString errorBoxText() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("errorBox") && w->isVisible()) {
            const auto* box = qobject_cast<QMessageBox*>(w);
            return box ? box->text() : QStringLiteral("(an error box)");
        }
    }
    return QString();
}

// How the player means to fly: a descent is braked well, badly or not at all; a climb goes
// up to the command module, coasts and falls back, or is braked on its way back down.
enum class Landing { Crash, Rough, Gentle };
enum class Climb { Rescue, Coast, Rough, Gentle };

const char* climbName(Climb climb) {
    switch (climb) {
        case Climb::Rescue:
            return "climb to the rendezvous";
        case Climb::Coast:
            return "coast and fall back";
        case Climb::Rough:
            return "fall back braked roughly";
        case Climb::Gentle:
            return "fall back braked gently";
    }
    return "";
}

// ---------------------------------------------------------------------------------------

class Player {
public:
    Player(TForm1& form, Dice& dice, StandInBrowser& browser, Tally& tally, Climb climb)
        : form_(form), dice_(dice), browser_(browser), tally_(tally), climb_(climb) {
        QObject::connect(form_.comnew, &QPushButton::clicked, &context_, [this] { ++news_; });
        QObject::connect(form_.comdecoll, &QPushButton::clicked, &context_,
                         [this] { ++takeoffs_; });
        intact_ = form_.jox->surface();
        lastFuel_ = board().fuel;
        timer1Seen_ = board().timer1;
        timer4Seen_ = board().timer4;
        wipesSeen_ = board().wipes;
        planDescent();
        note("the window opens");
        verify();
    }

    bool failed() const { return !failure_.empty(); }

    std::string report() const {
        std::ostringstream out;
        out << failure_ << "\n  state: " << state() << "\n  the last steps, oldest first:\n";
        for (const std::string& step : recent_) {
            out << "    " << step << "\n";
        }
        return out.str();
    }

    void play() {
        int iterations = 0;
        while (!failed() && !done_) {
            if (++iterations > 60000) {
                fail("the game in this window never came to an end");
                return;
            }
            if (news_ != newsPlanned_) {
                newsPlanned_ = news_;
                planDescent();
            }
            if (board().timer4) {
                climb();
            } else if (board().timer1) {
                descend();
            } else {
                onTheGround();
            }
            if (iterations % 32 == 0) {
                QCoreApplication::processEvents();  // let the window paint what moved
                verify();
            }
        }
        // Every tick the game saw came from the player: the real clock never got in.
        std::uint64_t seen = 0;
        for (const GameTimer* t : {form_.Timer1, form_.Timer2, form_.Timer3, form_.Timer4}) {
            seen += t->ticksDelivered();
        }
        expect(seen == delivered_,
               "the game ticked " + std::to_string(seen - delivered_) + " times on its own");
    }

private:
    const Board& board() const { return form_.flight().board(); }
    const Vars& vars() const { return form_.flight().vars(); }
    Snapshot snapshot() const { return {board(), vars()}; }

    std::string state() const {
        const Board& b = board();
        const Vars& v = vars();
        std::ostringstream out;
        out << "fuel " << b.fuel << ", slider " << b.slider << ", engine " << b.engine
            << ", Timer1 " << b.timer1 << ", Timer4 " << b.timer4 << ", dt " << v.dt << ", vitesse "
            << v.vitesse << ", ypos " << v.ypos << ", repere " << v.repere << ", poussee "
            << v.poussee << ", jox top " << b.joxTop << ", module top " << b.moduleTop
            << ", report \"" << b.rapport << "\"";
        return out.str();
    }

    void note(std::string step) {
        recent_.push_back(std::move(step));
        if (recent_.size() > 30) {
            recent_.pop_front();
        }
    }

    void fail(const std::string& why) {
        if (failure_.empty()) {
            failure_ = why;
        }
    }

    void expect(bool ok, const std::string& why) {
        if (!ok) {
            fail("after " + recent_.back() + ": " + why);
        }
    }

    // ---- the rules, checked after every action and every tick

    void verify() {
        if (failed()) {
            return;
        }
        const Board& b = board();
        const Vars& v = vars();
        std::string why;
        auto check = [&why](bool ok, const char* what) {
            if (!ok) {
                why += what;
                why += "; ";
            }
        };

        const bool renewed = news_ != newsSeen_;
        check(b.fuel >= 0 && b.fuel <= 2000, "the fuel left 0…2000");
        check(b.fuel <= lastFuel_ || renewed, "the fuel rose without New");
        check(std::isfinite(v.dt) && std::isfinite(v.vitesse) && std::isfinite(v.ypos) &&
                  std::isfinite(v.repere) && std::isfinite(v.poussee),
              "a flight variable is not finite");
        check(!(b.timer1 && b.timer4), "the descent and the climb run together");
        check(!(form_.Timer1->isActive() && form_.Timer4->isActive()),
              "Timer1 and Timer4 run together");
        check(!(b.timer1 && b.comdecollVisible), "Décollage is offered during a descent");
        const int ending = endingOf(b.rapport);
        check(b.rapport.empty() || ending >= 0, "the report is none of the seven");
        if (ending == kCrash || ending == kTakeoffCrash) {
            check(!b.comdecollVisible && form_.comdecoll->isHidden(),
                  "a crashed craft is offered a take-off");
            check(b.joxVisible && b.joxPicture == flight::Picture::Crash,
                  "the crash does not show the wreck");
        }
        const QString box = errorBoxText();
        if (!box.isEmpty()) {
            why += "an error box came up: " + box.toStdString() + "; ";
        }

        // The dial turns red on the tick that leaves less than 200 and stays red until New.
        if (renewed) {
            warned_ = false;
        }
        if (b.fuel < 200) {
            warned_ = true;
        }
        check((b.dial == flight::Dial::Red) == warned_, "the dial colour disagrees with the fuel");

        if (timer1Seen_ && !b.timer1) {
            onTouchdown(why);
        }
        if (timer4Seen_ && !b.timer4 && !renewed) {
            onClimbEnd(why);
        }
        if (b.wipes != wipesSeen_) {
            check(trailIsEmpty(form_.picred), "New left dots in the altitude column");
        }
        verifyMirror(why);

        lastFuel_ = b.fuel;
        newsSeen_ = news_;
        timer1Seen_ = b.timer1;
        timer4Seen_ = b.timer4;
        wipesSeen_ = b.wipes;
        if (!why.empty()) {
            expect(false, why);
        }
    }

    // The widgets show exactly what the flight says.
    void verifyMirror(std::string& why) {
        const Board& b = board();
        auto at = [](const QWidget* w, int top, bool visible) {
            return w->y() == top && w->isHidden() == !visible;
        };
        auto check = [&why](bool ok, const char* what) {
            if (!ok) {
                why += what;
                why += " shows something else than the flight says; ";
            }
        };
        check(at(form_.jox, b.joxTop, b.joxVisible), "jox");
        check((form_.jox->surface() == intact_) == (b.joxPicture == flight::Picture::Jox),
              "the picture in jox");
        check(at(form_.module, b.moduleTop, b.moduleVisible), "module");
        check(form_.module->surface().isNull() != b.moduleDrawn, "the picture in module");
        check(at(form_.base, kBaseTop, b.baseVisible), "base");
        check(form_.base->surface().isNull() != b.baseDrawn, "the picture in base");
        check(at(form_.flam1, b.flam1Top, b.flam1Visible), "flam1");
        check(at(form_.lux, b.luxTop, true) && form_.lux->figureVisible() == b.luxVisible, "lux");
        check(at(form_.nuagepic, kNuageTop, b.nuageVisible), "nuagepic");
        check(form_.gauge->value() == b.fuel, "the gauge's value");
        check(
            form_.gauge->dialColor() == QColor(b.dial == flight::Dial::Red ? Qt::red : Qt::yellow),
            "the gauge's dial");
        check(form_.power->value() == b.slider, "the slider");
        check(form_.mot->isChecked() == b.engine, "Motor");
        check(form_.Label1->text() == QString::fromStdString(b.label1) &&
                  form_.Label1->x() == kLabel1Left,
              "Label1");
        check(form_.rapport->text() == QString::fromStdString(b.rapport), "rapport");
        check(form_.comdecoll->isHidden() == !b.comdecollVisible, "comdecoll");
        check(form_.Timer1->isActive() == b.timer1 && form_.Timer3->isActive() == b.timer3 &&
                  form_.Timer4->isActive() == b.timer4 && form_.Timer2->isActive(),
              "a timer");
        if (b.dotsSinceWipe > 0) {
            // The newest dot lies on top of the trail: white inside, black at its left edge.
            const QImage& trail = form_.picred->trail();
            const int y = b.lastDot.top + 5;
            if (y >= 0 && y < trail.height()) {
                check(trail.pixel(25, y) == qRgb(255, 255, 255) &&
                          trail.pixel(20, y) == qRgb(0, 0, 0),
                      "the altitude dot");
            }
        }
    }

    void onTouchdown(std::string& why) {
        const Board& b = board();
        const float speed = vars().vitesse;
        const int ending = endingOf(b.rapport);
        const int judged = speed > 10.0f ? kCrash : speed > 5.0f ? kHeavyDamage : kSuccess;
        if (ending != judged) {
            why += "a touchdown at " + std::to_string(speed) + " m/s was reported as \"" +
                   b.rapport + "\"; ";
            return;
        }
        if (b.joxTop < kGroundLine) {
            why += "the descent stopped above the ground line; ";
        }
        if (b.comdecollVisible != (ending != kCrash)) {
            why += "the take-off is offered after a crash or refused after a landing; ";
        }
        if (!b.nuageVisible || !b.timer3 || b.flam1Visible) {
            why += "the touchdown did not raise the dust or left the flame; ";
        }
        ++tally_.endings[ending];
        ++touchdowns_;
        climbedSinceTouchdown_ = false;
    }

    void onClimbEnd(std::string& why) {
        const Board& b = board();
        const Vars& v = vars();
        const int ending = endingOf(b.rapport);
        const bool rescued = kRendezvousLine > v.repere;
        const int judged = rescued             ? kRescue
                           : v.vitesse > 10.0f ? kTakeoffCrash
                           : v.vitesse > 5.0f  ? kTakeoffDamage
                                               : kBackAlready;
        if (ending != judged) {
            why += "a climb ending at " + std::to_string(v.vitesse) + " m/s, dot at " +
                   std::to_string(v.repere) + ", was reported as \"" + b.rapport + "\"; ";
            return;
        }
        if (!rescued && b.moduleTop < kFallBackLine && v.repere != kRendezvousLine) {
            why += "the climb ended in mid-air; ";
        }
        if (ending == kTakeoffCrash && b.moduleVisible) {
            why += "the wrecked ascent stage is still shown; ";
        }
        ++tally_.endings[ending];
        if (ending == kBackAlready && tally_.ticks - launchTick_ <= 1) {
            ++tally_.immediateBacks;
        }
        ++climbsEnded_;
    }

    // ---- the player's hands

    void clickEngine() {
        const bool before = board().engine;
        QTest::mouseClick(form_.mot, Qt::LeftButton);
        note(std::string("click Motor ") + (before ? "up" : "down"));
        count(kEngine, board().engine != before);
        expect(board().engine != before, "a click on Motor did not flip the engine");
        verify();
    }

    void sliderKey(Qt::Key key) {
        if (!tabTo(form_.power)) {
            return;
        }
        const int before = board().slider;
        const int expected = keyTarget(key, before);
        QTest::keyClick(form_.power, key);
        note(std::string("key ") + keyName(key) + " on the slider at " + std::to_string(before));
        count(kKey, board().slider != before);
        expect(board().slider == expected && vars().poussee == thrustAt(expected),
               "the key put the slider at " + std::to_string(board().slider) + ", not " +
                   std::to_string(expected));
        verify();
    }

    void sliderWheel(bool up) {
        const int before = board().slider;
        const QPoint at = form_.power->rect().center();
        QWheelEvent wheel(at, form_.power->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form_.power, &wheel);
        note(std::string("wheel ") + (up ? "up" : "down") + " over the slider at " +
             std::to_string(before));
        const int after = board().slider;
        count(kWheel, after != before);
        // The thumb follows the wheel: up towards position 0 at the top.
        expect(up ? after <= before : after >= before, "the thumb moved against the wheel");
        expect(after != before || before == (up ? 0 : 10), "a wheel notch did not move the thumb");
        expect(vars().poussee == thrustAt(after), "the thrust does not follow the slider");
        verify();
    }

    // Grabs the handle and drags it to y in the slider's own coordinates, which may lie
    // beyond either end.
    void sliderDrag(int y) {
        const int before = board().slider;
        const QRect handle = handleRect(form_.power);
        const QPoint grab = handle.center();
        QTest::mousePress(form_.power, Qt::LeftButton, Qt::NoModifier, grab);
        note("press on the slider's handle at " + std::to_string(before));
        expect(form_.power->isSliderDown(), "the press missed the slider's handle");
        verify();
        const int moves = dice_.between(1, 4);
        for (int i = 1; i <= moves && !failed(); ++i) {
            QTest::mouseMove(form_.power, QPoint(grab.x(), grab.y() + (y - grab.y()) * i / moves));
            note("drag the handle");
            verify();
        }
        QTest::mouseRelease(form_.power, Qt::LeftButton, Qt::NoModifier, QPoint(grab.x(), y));
        note("release the handle " + std::to_string(y - grab.y()) + " px away");
        const int after = board().slider;
        count(kDrag, after != before);
        expect(!form_.power->isSliderDown(), "the handle stuck to the mouse");
        expect(y >= grab.y() || after <= before, "dragged up, the thumb went down");
        expect(y <= grab.y() || after >= before, "dragged down, the thumb went up");
        if (y <= -handle.height()) {
            expect(after == 0, "dragged past the top, the slider is not at full thrust");
        }
        if (y >= form_.power->height() + handle.height()) {
            expect(after == 10, "dragged past the bottom, the slider is not at no thrust");
        }
        expect(vars().poussee == thrustAt(after), "the thrust does not follow the slider");
        verify();
    }

    void clickLogo() {
        const int before = browser_.opened.size();
        QTest::mouseClick(form_.Image1, Qt::LeftButton);
        note("click the logo");
        const bool opened =
            browser_.opened.size() == before + 1 &&
            browser_.opened.last() ==
                QUrl(QStringLiteral("http://") + QString::fromLatin1(ambient::kMakerAddress));
        count(kLogo, opened);
        expect(opened, "the logo did not open the maker's page");
        verify();
    }

    void pressTab() {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before ? before : &form_, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        note("Tab to " + (after ? after->objectName().toStdString() : std::string("nothing")));
        // Tab goes round the slider, New and, while it is shown, Décollage.
        const bool allowed = after == form_.power || after == form_.comnew ||
                             (after == form_.comdecoll && !form_.comdecoll->isHidden());
        count(kTab, allowed && after != before);
        expect(allowed, "Tab put the focus outside the slider and the shown buttons");
        expect(after != before, "Tab did not move the focus");
        verify();
    }

    bool tabTo(QWidget* target) {
        for (int tabs = 0; QApplication::focusWidget() != target; ++tabs) {
            if (tabs == 3 || failed()) {
                expect(failed(), "Tab never reached " + target->objectName().toStdString());
                return false;
            }
            pressTab();
        }
        return true;
    }

    void pressEnter() {
        QWidget* focused = QApplication::focusWidget();
        const Snapshot before = snapshot();
        const int news = news_;
        const int takeoffs = takeoffs_;
        QTest::keyClick(focused ? focused : &form_,
                        dice_.chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
        note("Enter on " +
             (focused ? focused->objectName().toStdString() : std::string("nothing")));
        if (focused == form_.comnew) {
            count(kEnter, news_ == news + 1);
            expect(news_ == news + 1, "Enter on New did not press it");
            expectNewDescent();
        } else if (focused == form_.comdecoll) {
            count(kEnter, takeoffs_ == takeoffs + 1);
            expect(takeoffs_ == takeoffs + 1, "Enter on Décollage did not press it");
            expectLaunch(before);
        } else {
            count(kEnter, false);
            expect(snapshot() == before, "Enter away from the buttons changed the game");
        }
        verify();
    }

    void pressNew(bool byKeyboard) {
        if (byKeyboard) {
            if (tabTo(form_.comnew)) {
                pressEnter();
            }
            return;
        }
        const int news = news_;
        QTest::mouseClick(form_.comnew, Qt::LeftButton);
        note("click New");
        count(kNew, news_ == news + 1);
        expectNewDescent();
        verify();
    }

    void pressTakeoff(bool byKeyboard) {
        if (byKeyboard) {
            if (tabTo(form_.comdecoll)) {
                pressEnter();
            }
            return;
        }
        const Snapshot before = snapshot();
        const int takeoffs = takeoffs_;
        QTest::mouseClick(form_.comdecoll, Qt::LeftButton);
        note("click Décollage");
        count(kTakeoff, takeoffs_ == takeoffs + 1);
        expectLaunch(before);
        verify();
    }

    void expectNewDescent() {
        const Board& b = board();
        const Vars& v = vars();
        expect(b.fuel == 2000 && b.dial == flight::Dial::Yellow, "New did not refill the tank");
        expect(b.timer1 && !b.timer4, "New did not start the descent alone");
        expect(!b.comdecollVisible && b.rapport.empty(), "New left the report or the take-off");
        expect(b.slider == 9 && !b.engine && v.poussee == thrustAt(9),
               "New did not put the slider at 9 with the engine off");
        expect(v.dt == 0.0f && v.vitesse == 5.0f && v.ypos == 0.0f && v.repere == 0.0f,
               "New did not reset the flight");
        expect(b.joxVisible && b.joxTop == 0 && b.joxPicture == flight::Picture::Jox &&
                   !b.moduleVisible && !b.baseVisible && !b.flam1Visible && !b.nuageVisible,
               "New did not put the intact craft back at the top");
        expect(trailIsEmpty(form_.picred), "New did not wipe the altitude column");
    }

    void expectLaunch(const Snapshot& before) {
        if (before.board.fuel == 0) {
            ++tally_.emptyTakeoffs;
            expect(snapshot() == before, "Décollage did something with an empty tank");
            return;
        }
        const Board& b = board();
        const Vars& v = vars();
        expect(b.timer4 && !b.timer1, "Décollage did not start the climb alone");
        expect(v.vitesse == -20.0f && v.dt == 0.0f, "the climb did not start at -20 m/s");
        expect(v.ypos == before.vars.ypos && v.repere == before.vars.repere &&
                   b.moduleTop == before.board.moduleTop,
               "the start of the climb moved the craft");
        expect(b.slider == 8 && v.poussee == thrustAt(8) && b.engine,
               "Décollage did not set the thrust to 8 with the engine on");
        expect(!b.joxVisible && b.moduleVisible && b.baseVisible && b.nuageVisible && b.timer3,
               "Décollage did not part the two stages in a cloud of dust");
        launchTick_ = tally_.ticks;
        climbedSinceTouchdown_ = true;
        planClimb();
    }

    void count(Action action, bool effective) {
        ++tally_.actions[action];
        tally_.effective[action] += effective ? 1 : 0;
    }

    // ---- time

    void tick(GameTimer* timer, int count) {
        if (!timer->isActive()) {
            return;
        }
        note(timer->objectName().toStdString() + ", a burst of " + std::to_string(count) +
             " ticks");
        const bool descent = timer == form_.Timer1;
        int delivered = 0;
        for (; delivered < count && timer->isActive() && !failed(); ++delivered) {
            const Board before = board();
            const float dtBefore = vars().dt;
            timer->deliverTick();
            ++tally_.ticks;
            ++delivered_;
            // Burning takes 10 - the slider's position a tick, never below an empty tank; the
            // descent burns only with Motor down, the climb whatever the button says.
            const bool burns = before.fuel > 0 && (before.engine || !descent);
            const int fuel = burns ? std::max(before.fuel - (10 - before.slider), 0) : before.fuel;
            expect(board().fuel == fuel, "tick " + std::to_string(delivered + 1) + " burnt " +
                                             std::to_string(before.fuel - board().fuel) +
                                             " units, not " + std::to_string(before.fuel - fuel));
            expect(vars().dt == static_cast<float>(dtBefore + 0.00001L),
                   "tick " + std::to_string(delivered + 1) + " did not add 0.00001 to dt");
            verify();
        }
        // The slow timers go on meanwhile, about as often as at the real pace.
        if (dice_.chance(delivered / 64.0)) {
            blink();
        }
        if (dice_.chance(delivered / 192.0)) {
            settleDust();
        }
    }

    void blink() {
        const bool lit = board().luxVisible;
        form_.Timer2->deliverTick();
        ++tally_.ticks;
        ++delivered_;
        note("Timer2 tick");
        expect(board().luxVisible != lit, "Timer2 did not blink the light");
        verify();
    }

    void settleDust() {
        if (!form_.Timer3->isActive()) {
            return;
        }
        form_.Timer3->deliverTick();
        ++tally_.ticks;
        ++delivered_;
        note("Timer3 tick");
        expect(!board().nuageVisible, "Timer3 did not settle the dust");
        verify();
    }

    // ---- the policy

    void planDescent() {
        // A player who means to climb to the command module saves fuel on the way down.
        const int kind = dice_.below(20);
        const int crash = climb_ == Climb::Rescue ? 3 : 6;
        const int rough = climb_ == Climb::Rescue ? 13 : 12;
        landing_ = kind < crash ? Landing::Crash : kind < rough ? Landing::Rough : Landing::Gentle;
        braking_ = false;
        switch (landing_) {
            case Landing::Crash:  // no brake at all, or one applied far too late
                aim_ = dice_.chance(0.5) ? 1e9 : dice_.real(420.0, 480.0);
                target_ = 2.5;
                break;
            case Landing::Rough:
                aim_ = dice_.real(372.0, 388.0);
                target_ = dice_.real(6.0, 12.5);  // now and then a little too fast
                break;
            case Landing::Gentle:
                aim_ = dice_.real(372.0, 388.0);
                target_ = dice_.real(1.5, 5.5);
                break;
        }
    }

    void planClimb() {
        braking_ = false;
        aim_ = dice_.real(384.0, 394.0);
        target_ = climb_ == Climb::Rough ? dice_.real(6.5, 9.5) : dice_.real(1.5, 4.5);
    }

    // How far down the craft still goes at full thrust before its speed is down to `to`: the
    // engine takes 1.0 a tick off the speed and the pull gives 5 × dt back.
    static double stoppingDistance(const Vars& v, double to) {
        const double net = 1.0 - 5.0 * v.dt;
        if (v.vitesse <= to || net <= 0.0) {
            return 0.0;
        }
        const double ticks = (v.vitesse - to) / net;
        return (v.vitesse + to) / 2.0 * v.dt * ticks;
    }

    // Whether to brake now, and otherwise how many ticks may pass before looking again.
    bool approach(int& burst) {
        const Vars& v = vars();
        const double reach = v.ypos + stoppingDistance(v, target_);
        if (braking_ || reach > aim_) {
            braking_ = true;
            burst = 1;
            return true;
        }
        const double perTick = static_cast<double>(v.vitesse) * v.dt;
        if (perTick > 0.0) {
            const double room = (aim_ - 10.0 - reach) / perTick;
            burst = dice_.between(1, static_cast<int>(std::clamp(room, 1.0, 40.0)));
        }
        return false;
    }

    // Random actions in proportion to the time about to pass: harmless ones about every 40
    // ticks, the ones that upset a flight (New, Enter, Décollage again) far more rarely.
    void disturb(int ticks) {
        if (dice_.chance(ticks / 40.0)) {
            fidget();
        }
        if (dice_.chance(ticks / 6000.0)) {
            pressEnter();
        }
        if (dice_.chance(ticks / 20000.0)) {
            pressNew(dice_.chance(0.3));
        }
        if (!form_.comdecoll->isHidden() && dice_.chance(ticks / 15000.0)) {
            pressTakeoff(dice_.chance(0.3));
        }
    }

    void fidget() {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const int pick = dice_.below(100);
        if (pick < 25) {
            clickEngine();
        } else if (pick < 40) {
            sliderWheel(dice_.chance(0.5));
        } else if (pick < 52) {
            sliderDrag(dice_.between(-40, form_.power->height() + 40));
        } else if (pick < 70) {
            sliderKey(kKeys[dice_.below(6)]);
        } else if (pick < 90) {
            pressTab();
        } else {
            clickLogo();
        }
    }

    void steerEngine(bool on) {
        if (board().engine != on) {
            clickEngine();
        }
    }

    // Moves the slider into lo..hi by whatever means come to hand.
    void steerSlider(int lo, int hi) {
        for (int tries = 0; !failed() && (board().slider < lo || board().slider > hi); ++tries) {
            if (tries == 12) {
                fail("the slider never got where the player wanted it");
                return;
            }
            const int now = board().slider;
            const bool up = now > hi;  // towards position 0 at the top
            const bool toTheEnd = up ? lo == 0 : hi == 10;
            const int gap = up ? now - hi : lo - now;
            switch (dice_.below(3)) {
                case 0:
                    if (toTheEnd && dice_.chance(0.5)) {
                        sliderKey(up ? Qt::Key_Home : Qt::Key_End);
                    } else if (gap >= 2) {
                        sliderKey(up ? Qt::Key_PageUp : Qt::Key_PageDown);
                    } else {
                        sliderKey(up ? Qt::Key_Up : Qt::Key_Down);
                    }
                    break;
                case 1:
                    sliderWheel(up);
                    break;
                default:
                    if (toTheEnd) {
                        const int beyond = handleRect(form_.power).height() + dice_.between(0, 40);
                        sliderDrag(up ? -beyond : form_.power->height() + beyond);
                    } else {
                        sliderKey(up ? Qt::Key_Up : Qt::Key_Down);
                    }
                    break;
            }
        }
    }

    void descend() {
        int burst = dice_.between(1, 40);
        disturb(burst);
        if (failed() || !board().timer1) {
            return;
        }
        if (approach(burst)) {
            // Full thrust, on whenever faster than the speed aimed at.
            steerSlider(0, 0);
            steerEngine(vars().vitesse > target_);
        } else if (board().engine && dice_.chance(0.8)) {
            clickEngine();  // the player notices the engine left running
        }
        tick(form_.Timer1, burst);
    }

    void climb() {
        int burst = dice_.between(1, 40);
        disturb(burst);
        if (failed() || !board().timer4) {
            return;
        }
        switch (climb_) {
            case Climb::Rescue:
                steerSlider(0, 8);
                break;
            case Climb::Coast:
                steerSlider(10, 10);
                break;
            case Climb::Rough:
            case Climb::Gentle:
                // Coast up and back; the engine burns whenever the slider gives thrust.
                if (vars().vitesse > 0.0f && approach(burst) && vars().vitesse > target_) {
                    steerSlider(0, 0);
                } else {
                    steerSlider(10, 10);
                }
                break;
        }
        tick(form_.Timer4, burst);
    }

    void onTheGround() {
        for (int i = 0, n = dice_.between(0, 3); i < n && !failed(); ++i) {
            fidget();
        }
        for (int i = 0, n = dice_.between(0, 2); i < n && !failed(); ++i) {
            blink();
        }
        if (dice_.chance(0.5)) {
            settleDust();
        }
        if (failed() || board().timer1 || board().timer4) {
            return;
        }
        const bool offered = !form_.comdecoll->isHidden();
        // A window is done with a few landings and at least one climb flown to its end.
        const bool enough = touchdowns_ >= kTouchdownsPerSession && climbsEnded_ > 0;
        if ((enough || touchdowns_ >= kMostTouchdownsPerSession) &&
            (!offered || climbedSinceTouchdown_)) {
            done_ = true;
            return;
        }
        // After a landing the player takes off, unless the tank is too low for the climb meant;
        // after a climb has ended, the player mostly starts anew.
        const int needed = climb_ == Climb::Rescue   ? 1050
                           : climb_ == Climb::Gentle ? 750
                           : climb_ == Climb::Rough  ? 500
                                                     : 0;
        const bool shortOfFuel = board().fuel < needed;
        const double takeoff = climbedSinceTouchdown_ ? 0.25 : shortOfFuel ? 0.15 : 0.95;
        if (offered && dice_.chance(takeoff)) {
            pressTakeoff(dice_.chance(0.3));
        } else {
            pressNew(dice_.chance(0.3));
        }
    }

    TForm1& form_;
    Dice& dice_;
    StandInBrowser& browser_;
    Tally& tally_;
    const Climb climb_;

    Landing landing_ = Landing::Gentle;
    double aim_ = 0.0;     // where the craft should be down to the target speed
    double target_ = 0.0;  // the speed to touch down at
    bool braking_ = false;
    int climbsEnded_ = 0;
    bool climbedSinceTouchdown_ = false;
    int touchdowns_ = 0;
    bool done_ = false;

    int news_ = 0;
    int newsSeen_ = 0;
    int newsPlanned_ = 0;
    int takeoffs_ = 0;
    std::uint64_t launchTick_ = 0;
    std::uint64_t delivered_ = 0;  // ticks this player gave the window

    QImage intact_;
    int lastFuel_ = 0;
    bool warned_ = false;
    bool timer1Seen_ = false;
    bool timer4Seen_ = false;
    std::uint64_t wipesSeen_ = 0;

    std::deque<std::string> recent_;
    std::string failure_;
    QObject context_;  // ends the button connections with the player
};

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Enter on the slider is a key nobody takes, and QTest says so every time.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Keyboard event not accepted"))) {
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

TEST(RandomPlay, ThousandsOfActionsKeepTheGameWithinItsRules) {
    std::uint64_t seed = kDefaultSeed;
    const QByteArray given = qgetenv("JOX_PLAY_SEED").trimmed();
    if (!given.isEmpty()) {
        bool ok = false;
        seed = given.toULongLong(&ok, 0);
        ASSERT_TRUE(ok) << "JOX_PLAY_SEED must be a number, not \"" << given.constData() << "\"";
    }
    std::cout << "random play seed " << seed << " (replay with JOX_PLAY_SEED=" << seed << ")"
              << std::endl;

    previousHandler = qInstallMessageHandler(quietHandler);
    Dice dice(seed);
    StandInBrowser browser;
    Tally tally;

    // Every way of flying a climb gets its windows, those hardest to bring off one more; the
    // order is the dice's.
    std::vector<Climb> plans = {Climb::Rescue, Climb::Rescue, Climb::Rescue, Climb::Coast,
                                Climb::Coast,  Climb::Rough,  Climb::Rough,  Climb::Rough,
                                Climb::Gentle, Climb::Gentle, Climb::Gentle};
    for (int i = static_cast<int>(plans.size()) - 1; i > 0; --i) {
        std::swap(plans[i], plans[dice.below(i + 1)]);
    }

    for (std::size_t s = 0; s < plans.size(); ++s) {
        TForm1 form;
        HeldClock clock(form);
        ASSERT_EQ(clock.held(), 4u);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Player player(form, dice, browser, tally, plans[s]);
        player.play();
        ASSERT_FALSE(player.failed()) << "seed " << seed << ", window " << s + 1 << " ("
                                      << climbName(plans[s]) << "): " << player.report();
    }
    qInstallMessageHandler(previousHandler);

    std::cout << "random play: " << tally.totalActions() << " actions, " << tally.ticks
              << " ticks, " << plans.size() << " windows\n";
    for (int a = 0; a < kActions; ++a) {
        std::cout << "  " << actionName(a) << ": " << tally.actions[a] << " (" << tally.effective[a]
                  << " took effect)\n";
    }
    for (int e = 0; e < kEndings; ++e) {
        std::cout << "  " << endingName(e) << ": " << tally.endings[e];
        if (e == kBackAlready) {
            std::cout << " (" << tally.immediateBacks << " on the first step of a climb)";
        }
        std::cout << "\n";
    }
    std::cout << "  Décollage with an empty tank: " << tally.emptyTakeoffs << std::endl;

    EXPECT_GE(tally.totalActions(), kMinimumActions);
    for (int e = 0; e < kEndings; ++e) {
        EXPECT_GT(tally.endings[e], 0) << endingName(e) << " never happened with seed " << seed;
    }
    for (int a = 0; a < kActions; ++a) {
        EXPECT_GT(tally.effective[a], 0)
            << actionName(a) << " never took effect with seed " << seed;
    }
}

}  // namespace
