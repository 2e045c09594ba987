#include "bench/windowdriver.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

#include "app/form1.h"
#include "flight/flight.h"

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
    // The expose arrives through the platform's event queue, and the first paint asks for a
    // second one (the scene turns black); a few rounds let all of it happen.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents);
        paintNow();
    }
}

void newDescent(TForm1& form, bool engine) {
    form.comnew->click();
    form.mot->setChecked(engine);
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
