// Shows on the widgets what a handler of the flight did in its step. Only the controls the
// step wrote are touched, and of those only what differs, so a tick repaints just the pieces
// that moved.

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "app/window/form1.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/pictures.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"

namespace {

// The flight writes every top on every tick; the widget is moved only when its top changed.
void moveTop(QWidget* widget, int top) {
    if (widget->y() != top) {
        widget->move(widget->x(), top);
    }
}

void place(QWidget* widget, int top, bool visible) {
    moveTop(widget, top);
    widget->setVisible(visible);
}

}  // namespace

void TForm1::mirror(const flight::Events& step) {
    using namespace flight;
    const Board& b = flight().board();

    mirrorPictures(step);
    if (step.wrote(kJox)) {
        place(jox, b.joxTop, b.joxVisible);
    }
    if (step.wrote(kModule)) {
        place(module, b.moduleTop, b.moduleVisible);
    }
    if (step.wrote(kBase)) {
        base->setVisible(b.baseVisible);
    }
    if (step.wrote(kFlam1)) {
        place(flam1, b.flam1Top, b.flam1Visible);
    }
    if (step.wrote(kLux)) {
        // The light blinks in its own paint: showing a widget makes Qt ask the X server where
        // the pointer is, and wait for the answer, once a second.
        moveTop(lux, b.luxTop);
        lux->setFigureVisible(b.luxVisible);
    }
    if (step.wrote(kNuage)) {
        nuagepic->setVisible(b.nuageVisible);
    }
    if (step.wrote(kLimite) && limite->height() != b.limiteHeight) {
        limite->resize(limite->width(), b.limiteHeight);
    }
    if (step.wrote(kGauge)) {
        gauge->setValue(b.fuel);
        gauge->setDialColor(b.dial == Dial::Red ? Qt::red : Qt::yellow);
    }
    if (step.wrote(kPower) && power->value() != b.slider) {
        const QSignalBlocker quiet(power);  // the flight has run onpowchange already
        power->setValue(b.slider);
    }
    if (step.wrote(kMot) && mot->isChecked() != b.engine) {
        const QSignalBlocker quiet(mot);
        mot->setChecked(b.engine);
    }
    if (step.wrote(kLabel1)) {
        Label1->setReadout(QString::fromStdString(b.label1));
    }
    if (step.wrote(kRapport)) {
        // The rules write the French report, which is also the text to translate.
        const QString report = QCoreApplication::translate("Report", b.rapport.c_str());
        if (rapport->text() != report) {
            rapport->setText(report);
        }
    }
    if (step.wrote(kComdecoll)) {
        comdecoll->setVisible(b.comdecollVisible);
    }
    mirrorTrail(step);
}

void TForm1::mirrorPictures(const flight::Events& step) {
    if (step.joxDrawn) {
        const bool wreck = *step.joxDrawn == flight::Picture::Crash;
        jox->draw(loadPicture(wreck ? QStringLiteral("crash") : QStringLiteral("jox")));
    }
    if (step.stagesDrawn) {
        module->draw(loadPicture(QStringLiteral("joxa")));
        base->draw(loadPicture(QStringLiteral("joxb")));
    }
}

void TForm1::mirrorTrail(const flight::Events& step) {
    if (step.dot) {
        picred->drawEllipse(20, step.dot->top, 30, step.dot->bottom);
    }
    if (step.columnWiped) {
        // New turns the column black and back to white; the colour change wipes the trail.
        picred->setColor(Qt::black);
        picred->setColor(Qt::white);
    }
}
