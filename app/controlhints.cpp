/*
 * Puts French tooltips and screen-reader texts on the window's controls through the form's public
 * pointers, so it must run after the build steps have created every widget it touches.
 */
#include "app/controlhints.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "ambient/weblink.h"
#include "app/form1.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"

void describeControls(TForm1& form) {
    form.mot->setToolTip(QStringLiteral("Moteur : marche / arrêt (Espace)"));
    form.mot->setAccessibleName(QStringLiteral("Motor"));
    form.mot->setAccessibleDescription(QStringLiteral("Moteur : marche / arrêt"));

    // The steps named here have to match the slider's set-up in the form: a single step of 1, a
    // page step of 2, and position 0 at the top.
    form.power->setToolTip(
        QStringLiteral("Poussée : en haut pleine, en bas aucune\n"
                       "Haut / Bas : un cran, Page préc. / suiv. : deux, Début / Fin : tout"));
    form.power->setAccessibleName(QStringLiteral("Power"));
    form.power->setAccessibleDescription(
        QStringLiteral("Poussée : 0 en haut est la pleine poussée"));

    form.gauge->setAccessibleName(QStringLiteral("Fuel"));
    form.gauge->setAccessibleDescription(QStringLiteral("Carburant restant, en pour cent"));

    form.comnew->setToolTip(QStringLiteral("Nouvelle descente (N)"));
    form.comdecoll->setToolTip(QStringLiteral("Décoller (T)"));

    // Replaces the bare address that the scene's construction set as the tooltip. The text shown
    // and the address opened on a click come from the same constant.
    form.Image1->setToolTip(QStringLiteral("Site du fabricant : ") +
                            QString::fromLatin1(ambient::kMakerAddress));
    form.Image1->setAccessibleName(QStringLiteral("Logo"));
    form.Image1->setAccessibleDescription(QStringLiteral("Ouvre le site du fabricant : ") +
                                          QString::fromLatin1(ambient::kMakerAddress));

    form.pic->setAccessibleName(QStringLiteral("Scène"));
    form.pic->setAccessibleDescription(
        QStringLiteral("Le module lunaire au-dessus de la Lune. P : pause, F1 : aide"));
}
