// An error in a handler is said on standard error and in a sign over the scene, which nothing
// waits for: no box, nothing modal, and the player's next key or click still does what it does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>
#include <string>

#include "app/clock/gametimer.h"
#include "app/play/handlerguard.h"
#include "app/window/form1.h"
#include "scene/scenesign.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

// Gives null for a hidden sign as well as for none, so a sign that has been taken down but not yet
// deleted counts as gone.
SceneSign* errorSign(const QWidget& form) {
    SceneSign* sign = form.findChild<SceneSign*>(QLatin1String(kErrorSignName));
    return sign != nullptr && sign->isVisible() ? sign : nullptr;
}

// What the sign says, its lines as one text.
std::string said(const SceneSign& sign) {
    // Joining with single spaces undoes the wrapping, so a test can compare the whole message
    // wherever the lines were broken.
    return sign.lines().join(QLatin1Char(' ')).toStdString();
}

class ShownWindow : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so each test can count on
    // an exposed window.
    void SetUp() override {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    void TearDown() override {
        // Deferred deletions normally wait for an event loop, and none runs here. Sending them now
        // deletes what is waiting while the form still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A handler failing on every tick of Timer1, as the window binds a timer.
    void failOnEveryTick(GameTimer& timer, int& calls) {
        // The form is the connection's context, so the link ends with the form or the timer,
        // whichever goes first. The counter is held by reference and must outlive the last tick.
        QObject::connect(&timer, &GameTimer::timeout, &form_, [&calls] {
            runHandler("Timer1Timer", [&calls] {
                ++calls;
                throw std::runtime_error("picture \"lune\" not found");
            });
        });
    }

    TForm1 form_;
};

TEST_F(ShownWindow, AHandlerErrorIsSaidOnceOnStandardErrorAndOverTheScene) {
    GameTimer timer("Failing", 1);
    int calls = 0;
    failOnEveryTick(timer, calls);
    // The ticks are then delivered by hand, which lets the test expect an exact number of calls.
    timer.start();
    testing::internal::CaptureStderr();
    timer.deliverTick();
    SceneSign* sign = errorSign(form_);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(said(*sign), "Timer1Timer: picture \"lune\" not found");
    EXPECT_EQ(sign->geometry(), ui(form_).pic->geometry()) << "over the scene";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The form must be the only visible top-level widget, which rules out a box that is not modal
    // and would pass the check above.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(top == &form_ || !top->isVisible())
            << "a window of its own: " << top->metaObject()->className();
    }
    EXPECT_TRUE(sign->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks go through";

    // Failing again while the sign stands says nothing more, and the timer goes on.
    timer.deliverTick();
    timer.deliverTick();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(timer.isActive());
    // Three failures, one line: the second and third find the sign still up. Fetching the text
    // also ends the capture.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "jox: Timer1Timer: picture \"lune\" not found\n");
    EXPECT_EQ(form_.findChildren<SceneSign*>(QLatin1String(kErrorSignName)).size(), 1);
}

// The player's next key or click takes the sign down, and does what it does all the same.
TEST_F(ShownWindow, TheNextKeyOrClickTakesTheSignDownAndStillCounts) {
    // The lambdas capture nothing, so they convert to the plain function pointers that the table
    // holds.
    const struct {
        const char* name;
        void (*press)(TForm1&);
    } cases[] = {
        {"Space", [](TForm1& f) { QTest::keyClick(ui(f).power, Qt::Key_Space); }},
        {"a click on Motor", [](TForm1& f) { QTest::mouseClick(ui(f).mot, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, because each one toggles the engine: the first leaves it
        // switched and the second switches it back. Hence the comparison with the earlier state,
        // not with true.
        const bool engine = form_.flight().board().engine;
        testing::internal::CaptureStderr();
        // The same text is reported in both cases. It shows again the second time because the
        // first sign was taken down in between.
        reportError(QStringLiteral("Timer2Timer: broken light"));
        testing::internal::GetCapturedStderr();
        ASSERT_NE(errorSign(form_), nullptr);
        c.press(form_);
        EXPECT_EQ(errorSign(form_), nullptr);
        EXPECT_NE(form_.flight().board().engine, engine) << "the engine was switched";
        // Deletes the old sign before the next case looks one up by the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShownWindow, TheSignGoesByItselfAndTheNextErrorIsSaidAgain) {
    testing::internal::CaptureStderr();
    reportError(QStringLiteral("first"));
    ASSERT_NE(errorSign(form_), nullptr);
    // Waits for the sign's own time plus ten seconds of slack for a slow machine, and returns as
    // soon as it is gone.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return errorSign(form_) == nullptr; }, kErrorSignMs + 10000));
    reportError(QStringLiteral("second, with a line\nbreak and a \x1b[31m control"));
    ASSERT_NE(errorSign(form_), nullptr);
    // The line break has become a space, while the escape character is still in the sign's text.
    EXPECT_EQ(said(*errorSign(form_)), "second, with a line break and a \x1b[31m control");
    // On standard error the escape character becomes a space too, since a terminal would act on
    // it. With the space already before it, that makes two spaces ahead of "[31m".
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "jox: first\njox: second, with a line break and a  [31m control\n");
}

TEST_F(ShownWindow, ALongMessageIsWrappedInsideTheScene) {
    testing::internal::CaptureStderr();
    reportError(
        QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                       "thirteen fourteen fifteen sixteen seventeen eighteen nineteen"));
    testing::internal::GetCapturedStderr();
    SceneSign* sign = errorSign(form_);
    ASSERT_NE(sign, nullptr);
    EXPECT_GT(sign->lines().size(), 1);
    EXPECT_TRUE(sign->rect().contains(sign->box()));
    // Equal text after joining shows that the wrapping broke only at spaces and lost no word.
    EXPECT_EQ(said(*sign),
              "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
              "fifteen sixteen seventeen eighteen nineteen");
}

// Not a fixture test, so it makes no form to carry a sign. The thrown int is no std::exception and
// has no message to quote, which is why the generic wording is expected.
TEST(HandlerErrors, WithNoWindowGoToStandardErrorAlone) {
    testing::internal::CaptureStderr();
    runHandler("comnewClick", [] { throw 42; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "jox: comnewClick: unexpected error\n");
}

TEST(HandlerErrors, ASucceedingHandlerSaysNothing) {
    bool ran = false;
    testing::internal::CaptureStderr();
    runHandler("comnewClick", [&ran] { ran = true; });
    // Checked straight after the call, so the handler must have run before runHandler returned.
    EXPECT_TRUE(ran);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
