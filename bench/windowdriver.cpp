#include "bench/windowdriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

#include "app/window/form1.h"
#include "flight/flight.h"
#include "tests/support/controls.h"

using jox_test::ui;

namespace windowdriver {

void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void paintNow() {
    QCoreApplication::sendPostedEvents();
}

void showAndSettle(TForm1& form) {
    form.show();
    // The expose arrives through the platform's event queue, from the X server on a real
    // display, and the first paint asks for a second one (the scene turns black): wait for the
    // expose, then give the first paints a moment to be done with.
    QElapsedTimer waited;
    waited.start();
    while (!(form.windowHandle() != nullptr && form.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents);
        paintNow();
    }
    // A real display may still send expose events; offscreen there is none to wait for, and
    // waiting would only let the game's own timers tick.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const qint64 settled = waited.elapsed() + 100;
        while (waited.elapsed() < settled) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            paintNow();
        }
    }
}

void newDescent(TForm1& form, bool engine) {
    ui(form).comnew->click();
    ui(form).mot->setChecked(engine);
    paintNow();
}

long descentTicksLeft(const flight::Flight& flight) {
    flight::Flight f = flight;
    long ticks = 0;
    while (f.board().timer1) {
        f.Timer1Timer();
        if (!f.board().timer1) {
            break;  // the touchdown
        }
        ++ticks;
    }
    return ticks;
}

bool nextTickMoves(const flight::Flight& flight, bool takeoff) {
    flight::Flight next = flight;
    if (takeoff) {
        next.Timer4Timer();
        return next.board().timer4;
    }
    next.Timer1Timer();
    return next.board().timer1;
}

}  // namespace windowdriver
