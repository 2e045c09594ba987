// The tooltips, which name each control's key, and the names and descriptions that screen
// readers give the controls, the logo and the scene. A control with a caption is named by its
// caption, in the caption's own words, so that a player who hears the window and one who sees
// it speak of the same thing; what has no caption is named in French, as the window's title
// and reports are. The descriptions are all French.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "ambient/weblink.h"
#include "app/window/form1.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"

void TForm1::describeControls() {
    mot->setToolTip(tr("Moteur : marche / arrêt (Espace)"));
    mot->setAccessibleName(mot->text());
    mot->setAccessibleDescription(tr("Moteur : marche / arrêt"));

    power->setToolTip(
        tr("Poussée : en haut pleine, en bas aucune\n"
           "Haut / Bas : un cran, Page préc. / suiv. : deux, Début / Fin : tout"));
    power->setAccessibleName(Label2->text());
    power->setAccessibleDescription(tr("Poussée : 0 en haut est la pleine poussée"));

    gauge->setAccessibleName(tr("Carburant"));
    gauge->setAccessibleDescription(tr("Carburant restant, en pour cent"));

    comnew->setToolTip(tr("Nouvelle descente (N)"));
    comnew->setAccessibleDescription(tr("Nouvelle descente"));
    comdecoll->setToolTip(tr("Décoller (T)"));
    comdecoll->setAccessibleDescription(tr("Décoller : le module remonte rejoindre le vaisseau"));

    const QString address = QString::fromLatin1(ambient::kMakerAddress);
    Image1->setToolTip(tr("Site du fabricant : %1").arg(address));
    Image1->setAccessibleName(tr("Logo"));
    Image1->setAccessibleDescription(tr("Ouvre le site du fabricant : %1").arg(address));

    pic->setAccessibleName(tr("Scène"));
    pic->setAccessibleDescription(
        tr("Le module lunaire au-dessus de la Lune. P : pause, F1 : aide"));

    picred->setAccessibleName(tr("Altitude"));
    picred->setAccessibleDescription(tr("Hauteur du module au-dessus du sol, en mètres"));

    // The panels group the controls of the flight and the report, whose title names it.
    Panel1->setAccessibleName(tr("Commandes"));
    Panel1->setAccessibleDescription(tr("Moteur, poussée, vitesse et carburant"));
    Panel2->setAccessibleName(StaticText1->text());
    Panel2->setAccessibleDescription(tr("Le rapport de la descente, et le décollage"));
}
