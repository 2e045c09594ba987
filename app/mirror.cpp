// Shows the flight's board on the window's widgets. Only what changed is touched, so a tick
// repaints just the pieces that moved.

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "app/form1.h"
#include "app/gametimer.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/pictures.h"
#include "scene/shapecontrol.h"

namespace {

void moveTop(QWidget* widget, int top) {
    if (widget->y() != top) {
        widget->move(widget->x(), top);
    }
}

void runIf(GameTimer* timer, bool running) {
    if (running) {
        timer->start();  // keeps the phase of a running timer
    } else {
        timer->stop();
    }
}

}  // namespace

void TForm1::mirror() {
    const flight::Board& b = flight_.board();

    mirrorPictures();
    moveTop(jox, b.joxTop);
    jox->setVisible(b.joxVisible);
    moveTop(module, b.moduleTop);
    module->setVisible(b.moduleVisible);
    base->setVisible(b.baseVisible);
    moveTop(flam1, b.flam1Top);
    flam1->setVisible(b.flam1Visible);
    moveTop(lux, b.luxTop);
    lux->setFigureVisible(b.luxVisible);
    nuagepic->setVisible(b.nuageVisible);
    if (limite->height() != b.limiteHeight) {
        limite->resize(limite->width(), b.limiteHeight);
    }

    gauge->setValue(b.fuel);
    gauge->setDialColor(b.dial == flight::Dial::Red ? Qt::red : Qt::yellow);
    if (power->value() != b.slider) {
        const QSignalBlocker quiet(power);  // the flight has run onpowchange already
        power->setValue(b.slider);
    }
    if (mot->isChecked() != b.engine) {
        const QSignalBlocker quiet(mot);
        mot->setChecked(b.engine);
    }

    const QString readout = QString::fromStdString(b.label1);
    if (Label1->text() != readout) {
        Label1->setText(readout);
        Label1->adjustSize();
    }
    const QString report = QString::fromStdString(b.rapport);
    if (rapport->text() != report) {
        rapport->setText(report);
    }
    comdecoll->setVisible(b.comdecollVisible);

    mirrorTrail();
    mirrorTimers();
}

void TForm1::mirrorPictures() {
    const flight::Board& b = flight_.board();
    const int wanted = static_cast<int>(b.joxPicture);
    if (joxShows_ != wanted) {
        jox->draw(loadPicture(b.joxPicture == flight::Picture::Crash ? QStringLiteral("crash")
                                                                     : QStringLiteral("jox")));
        joxShows_ = wanted;
    }
    if (b.moduleDrawn && !moduleShows_) {
        module->draw(loadPicture(QStringLiteral("joxa")));
        moduleShows_ = true;
    }
    if (b.baseDrawn && !baseShows_) {
        base->draw(loadPicture(QStringLiteral("joxb")));
        baseShows_ = true;
    }
}

void TForm1::mirrorTrail() {
    const flight::Board& b = flight_.board();
    if (b.wipes != trailWipes_) {
        // New turns the column black and back to white; the colour change wipes the trail.
        picred->setColor(Qt::black);
        picred->setColor(Qt::white);
        trailWipes_ = b.wipes;
    }
    if (b.dotsDrawn != trailDots_) {
        if (b.dotsSinceWipe > 0) {
            picred->drawEllipse(20, b.lastDot.top, 30, b.lastDot.bottom);
        }
        trailDots_ = b.dotsDrawn;
    }
}

void TForm1::mirrorTimers() {
    const flight::Board& b = flight_.board();
    runIf(Timer1, b.timer1);
    runIf(Timer3, b.timer3);
    runIf(Timer4, b.timer4);
    // Timer3's tick only hides the cloud: while it is hidden, the timer keeps its phase
    // without waking the game three times a minute for nothing.
    Timer3->setIdle(!b.nuageVisible);
}
