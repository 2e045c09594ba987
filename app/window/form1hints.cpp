// The tooltips, which name each control's key, and the names and descriptions that screen
// readers give the controls, the logo and the scene.

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "ambient/weblink.h"
#include "app/window/form1.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"

void TForm1::describeControls() {
    mot->setToolTip(tr("Moteur : marche / arrêt (Espace)"));
    mot->setAccessibleName(tr("Motor"));
    mot->setAccessibleDescription(tr("Moteur : marche / arrêt"));

    power->setToolTip(
        tr("Poussée : en haut pleine, en bas aucune\n"
           "Haut / Bas : un cran, Page préc. / suiv. : deux, Début / Fin : tout"));
    power->setAccessibleName(tr("Power"));
    power->setAccessibleDescription(tr("Poussée : 0 en haut est la pleine poussée"));

    gauge->setAccessibleName(tr("Fuel"));
    gauge->setAccessibleDescription(tr("Carburant restant, en pour cent"));

    comnew->setToolTip(tr("Nouvelle descente (N)"));
    comdecoll->setToolTip(tr("Décoller (T)"));

    const QString address = QString::fromLatin1(ambient::kMakerAddress);
    Image1->setToolTip(tr("Site du fabricant : %1").arg(address));
    Image1->setAccessibleName(tr("Logo"));
    Image1->setAccessibleDescription(tr("Ouvre le site du fabricant : %1").arg(address));

    pic->setAccessibleName(tr("Scène"));
    pic->setAccessibleDescription(
        tr("Le module lunaire au-dessus de la Lune. P : pause, F1 : aide"));
}
