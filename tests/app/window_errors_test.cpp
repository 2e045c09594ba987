#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

#include "app/clock/gametimer.h"
#include "app/play/handlerguard.h"

namespace {

QMessageBox* errorBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "errorBox" && w->isVisible()) {
            return qobject_cast<QMessageBox*>(w);
        }
    }
    return nullptr;
}

void closeErrorBox() {
    while (QMessageBox* box = errorBox()) {
        box->close();
        QApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HandlerErrors, AreShownInABoxAndTheTimerGoesOn) {
    GameTimer timer("Timer1", 1);
    int calls = 0;
    // As the window binds a timer: to a handler that runs through the guard.
    QObject::connect(&timer, &GameTimer::timeout, [&calls] {
        runHandler("Timer1Timer", [&calls] {
            ++calls;
            throw std::runtime_error("picture \"lune\" not found");
        });
    });
    timer.start();
    timer.deliverTick();
    QMessageBox* box = errorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("Timer1"));
    EXPECT_TRUE(box->text().contains("lune"));
    EXPECT_TRUE(timer.isActive());

    // Failing again behind the open box stacks no second box.
    timer.deliverTick();
    EXPECT_EQ(calls, 2);
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        boxes += w->objectName() == "errorBox" && w->isVisible();
    }
    EXPECT_EQ(boxes, 1);
    closeErrorBox();
}

TEST(HandlerErrors, AreCaughtFromTimersTickingOnTheirOwn) {
    GameTimer timer("Timer4", 1);
    int calls = 0;
    QObject::connect(&timer, &GameTimer::timeout, [&calls] {
        runHandler("Timer4Timer", [&calls] {
            ++calls;
            throw std::logic_error("broken step");
        });
    });
    timer.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 5000));
    EXPECT_NE(errorBox(), nullptr);
    EXPECT_TRUE(timer.isActive());
    closeErrorBox();
}

TEST(HandlerErrors, ASucceedingHandlerShowsNothing) {
    // runHandler is the guard every handler goes through; a handler that succeeds shows nothing.
    bool ran = false;
    runHandler("comnewClick", [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(errorBox(), nullptr);
}

}  // namespace
