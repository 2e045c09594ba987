/*
 * Builds the help sign over the scene, hidden at first, and ties its visibility to the pause.
 * Showing it pauses the game if it was running, and hiding it resumes only a pause that the help
 * itself began. The sign being hidden or not is the state that show() and hide() test, so repeated
 * calls do nothing. The button and askShowMe() share one path, which ends in a signal.
 */
#include "app/gamehelp.h"

#include <QPushButton>

#include "app/form1.h"
#include "app/pause.h"
#include "scene/paintbox.h"
#include "scene/scenesign.h"

namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;
constexpr int kButtonMargin = 12;  // from the bottom of the sign's box

}  // namespace

GameHelp::GameHelp(TForm1& form, GamePause& pause)
    : QObject(&form),
      pause_(pause),
      sign_(new SceneSign(QStringLiteral("Aide"), lines(), &form)),
      showMe_(new QPushButton(QStringLiteral("Show me"), sign_)) {
    sign_->setObjectName(QStringLiteral("helpsign"));
    sign_->setGeometry(form.pic->geometry());
    sign_->hide();

    showMe_->setObjectName(QStringLiteral("showme"));
    showMe_->setFocusPolicy(Qt::NoFocus);
    showMe_->setToolTip(
        QStringLiteral("Le jeu vole seul son meilleur alunissage et son "
                       "meilleur décollage (touche S)"));
    connect(showMe_, &QPushButton::clicked, this, &GameHelp::askShowMe);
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
        QStringLiteral("S : « Show me », le meilleur vol, joué par le jeu"),
        QString(),
        QStringLiteral("Posez-vous à 5 m/s au plus :"),
        QStringLiteral("au-delà de 10 m/s, c'est le crash."),
        QString(),
        QStringLiteral("Une autre touche ou un clic ferme l'aide."),
        QString(),
        QString(),
    };
}

// Reads the sign's own hidden flag, so the answer holds even while the window itself is not on
// screen.
bool GameHelp::isShown() const {
    return !sign_->isHidden();
}

void GameHelp::show() {
    if (isShown()) {
        return;
    }
    // Must be read before begin(), which turns the pause on. If the player had already paused,
    // this stays false and hide() leaves the game paused.
    pausedForHelp_ = !pause_.isOn();
    pause_.begin();
    placeShowMe();
    // begin() raises the pause sign, so the help is raised after it to lie on top.
    sign_->raise();
    sign_->show();
}

// Measuring the box loads the sign's two faces, about 100 KB of glyph tables the game
// would otherwise hold from the start though most flights never show the help.
void GameHelp::placeShowMe() {
    const QRect box = sign_->box();
    // With a box spanning x 0 to 199 and a bottom of 299, the centre is 99, so the button starts
    // at x 54 and y 263.
    showMe_->setGeometry(box.center().x() - kButtonWidth / 2,
                         box.bottom() - kButtonMargin - kButtonHeight, kButtonWidth, kButtonHeight);
}

void GameHelp::askShowMe() {
    // Hiding first ends a pause the help began before the signal goes out.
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
