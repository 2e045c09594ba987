#include "app/gamehelp.h"

#include "app/form1.h"
#include "app/pause.h"
#include "scene/paintbox.h"
#include "scene/scenesign.h"

GameHelp::GameHelp(TForm1& form, GamePause& pause)
    : QObject(&form), pause_(pause), sign_(new SceneSign(QStringLiteral("Aide"), lines(), &form)) {
    sign_->setObjectName(QStringLiteral("helpsign"));
    sign_->setGeometry(form.pic->geometry());
    sign_->hide();
}

QStringList GameHelp::lines() {
    return {
        QStringLiteral("Espace : moteur marche / arrêt"),
        QStringLiteral("Haut / Bas : un cran de poussée + / −"),
        QStringLiteral("Page préc. / suiv. : deux crans + / −"),
        QStringLiteral("Début / Fin : pleine poussée / aucune"),
        QStringLiteral("N, Ctrl+N : nouvelle descente"),
        QStringLiteral("T : décollage, après un alunissage"),
        QStringLiteral("P, Pause : pause / reprise"),
        QStringLiteral("F1 : cette aide"),
        QString(),
        QStringLiteral("Posez-vous à 5 m/s au plus :"),
        QStringLiteral("au-delà de 10 m/s, c'est le crash."),
        QString(),
        QStringLiteral("Une touche ou un clic ferme l'aide."),
    };
}

bool GameHelp::isShown() const {
    return !sign_->isHidden();
}

void GameHelp::show() {
    if (isShown()) {
        return;
    }
    pausedForHelp_ = !pause_.isOn();
    pause_.begin();
    sign_->raise();
    sign_->show();
}

void GameHelp::hide() {
    if (!isShown()) {
        return;
    }
    sign_->hide();
    if (pausedForHelp_) {
        pause_.end();
    }
    pausedForHelp_ = false;
}
