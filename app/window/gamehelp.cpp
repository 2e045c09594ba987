#include "app/window/gamehelp.h"

#include <QPushButton>

#include "app/window/pause.h"
#include "scene/scenesign.h"

namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;
constexpr int kButtonMargin = 12;  // from the bottom of the sign's box

}  // namespace

GameHelp::GameHelp(GamePause& pause, QWidget& scene, QObject* parent)
    : QObject(parent),
      pause_(pause),
      sign_(new SceneSign(tr("Aide"), lines(), scene.parentWidget())),
      showMe_(new QPushButton(tr("Show me"), sign_)) {
    sign_->setObjectName(QStringLiteral("helpsign"));
    sign_->setGeometry(scene.geometry());
    sign_->hide();

    showMe_->setObjectName(QStringLiteral("showme"));
    showMe_->setFocusPolicy(Qt::NoFocus);
    showMe_->setToolTip(
        tr("Le jeu vole seul son meilleur alunissage et son meilleur décollage (touche S)"));
    showMe_->resize(kButtonWidth, kButtonHeight);
    connect(showMe_, &QPushButton::clicked, this, &GameHelp::askShowMe);
}

// In the room the last two blank lines leave at the bottom of the box. The box is measured
// in the sign's fonts, so only when the help is shown: the window does not wait for them.
void GameHelp::placeShowMe() {
    const QRect box = sign_->box();
    showMe_->move(box.center().x() - kButtonWidth / 2,
                  box.bottom() - kButtonMargin - kButtonHeight);
}

QStringList GameHelp::lines() {
    return {
        tr("Espace : moteur marche / arrêt"),
        tr("Haut / Bas : un cran de poussée + / −"),
        tr("Page préc. / suiv. : deux crans + / −"),
        tr("Début / Fin : pleine poussée / aucune"),
        tr("N, Ctrl+N : nouvelle descente"),
        tr("T : décollage, après un alunissage"),
        tr("P, Pause : pause / reprise"),
        tr("F1 : cette aide"),
        tr("S : « Show me », le meilleur vol, joué par le jeu"),
        QString(),
        tr("Posez-vous à 5 m/s au plus :"),
        tr("au-delà de 10 m/s, c'est le crash."),
        QString(),
        tr("Une autre touche ou un clic ferme l'aide."),
        QString(),
        QString(),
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
    placeShowMe();
    sign_->raise();
    sign_->show();
}

void GameHelp::askShowMe() {
    hide();
    emit showMeAsked();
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
