/*
 * Lays two signs over the scene, the key list and the about page, and shows at most one of them at
 * a time. Opening either one goes through show(), which pauses the game and notes whether the
 * pause is the help's own. hide() closes whichever sign is up and ends only a pause that the help
 * began.
 */
#include "app/window/gamehelp.h"

#include <QPushButton>

#include "app/window/about.h"
#include "app/window/pause.h"
#include "scene/scenesign.h"

namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;
constexpr int kButtonMargin = 12;  // from the bottom of the sign's box
constexpr int kButtonGap = 10;     // between the two buttons

}  // namespace

GameHelp::GameHelp(GamePause& pause, QWidget& scene, QObject* parent)
    : QObject(parent),
      pause_(pause),
      sign_(new SceneSign(tr("Aide"), lines(), scene.parentWidget())),
      about_(new SceneSign(tr("À propos"), aboutLines(), scene.parentWidget())),
      showMe_(new QPushButton(tr("Show me"), sign_)),
      aboutButton_(new QPushButton(tr("À propos"), sign_)) {
    sign_->setObjectName(QStringLiteral("helpsign"));
    sign_->setGeometry(scene.geometry());
    sign_->hide();
    about_->setObjectName(QStringLiteral("aboutsign"));
    about_->setGeometry(scene.geometry());
    about_->hide();

    aboutButton_->setObjectName(QStringLiteral("about"));
    // Without focus, a click on the button leaves the keyboard where it was, and Space cannot
    // press it.
    aboutButton_->setFocusPolicy(Qt::NoFocus);
    aboutButton_->setToolTip(tr("Le jeu, sa licence et ses bibliothèques (touche A)"));
    aboutButton_->resize(kButtonWidth, kButtonHeight);
    connect(aboutButton_, &QPushButton::clicked, this, &GameHelp::showAbout);

    showMe_->setObjectName(QStringLiteral("showme"));
    showMe_->setFocusPolicy(Qt::NoFocus);
    showMe_->setToolTip(
        tr("Le jeu vole seul son meilleur alunissage et son meilleur décollage (touche S)"));
    showMe_->resize(kButtonWidth, kButtonHeight);
    connect(showMe_, &QPushButton::clicked, this, &GameHelp::askShowMe);
}

// Side by side, in the room the last two blank lines leave at the bottom of the box. The box
// is measured in the sign's fonts, so only when the help is shown: the window does not wait
// for them.
void GameHelp::placeButtons() {
    // With the box's centre at x = 200, the left button starts at 200 - 5 - 90 = 105 and the right
    // one at 205, which leaves the 10-pixel gap between them.
    const QRect box = sign_->box();
    const int top = box.bottom() - kButtonMargin - kButtonHeight;
    showMe_->move(box.center().x() - kButtonGap / 2 - kButtonWidth, top);
    aboutButton_->move(box.center().x() + kButtonGap / 2, top);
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
        tr("M : son coupé / rétabli"),
        tr("F1 : cette aide ; F11 : plein écran / fenêtre"),
        tr("Ctrl+Q, Ctrl+W : quitter"),
        tr("S : « Show me », le meilleur vol, joué par le jeu"),
        tr("A : à propos du jeu"),
        tr("L : le carnet de vol ; G : le fantôme du meilleur vol"),
        QString(),
        tr("Posez-vous à 5 m/s au plus :"),
        tr("au-delà de 10 m/s, c'est le crash."),
        QString(),
        tr("Une autre touche ou un clic ferme l'aide."),
        QString(),
        QString(),
    };
}

// isHidden() tells whether the sign itself was hidden, so the answer holds even while the window
// is not on the screen.
bool GameHelp::isShown() const {
    return !sign_->isHidden() || aboutShown();
}

bool GameHelp::aboutShown() const {
    return !about_->isHidden();
}

bool GameHelp::ownsButton(const QObject* object) const {
    return object == showMe_ || object == aboutButton_;
}

// Goes through show() first, so that the pause is noted even when the about page is opened
// directly; the key list then gives way to it.
void GameHelp::showAbout() {
    if (!isShown()) {
        show();
    }
    sign_->hide();
    about_->raise();
    about_->show();
}

void GameHelp::show() {
    if (isShown()) {
        return;
    }
    // Read before begin(), which would make every pause look like the player's.
    pausedForHelp_ = !pause_.isOn();
    pause_.begin();
    placeButtons();
    sign_->raise();
    sign_->show();
}

// The help closes first, so its own pause is over before the signal goes out.
void GameHelp::askShowMe() {
    hide();
    emit showMeAsked();
}

void GameHelp::hide() {
    if (!isShown()) {
        return;
    }
    sign_->hide();
    about_->hide();
    // A game the player had paused before opening the help stays paused.
    if (pausedForHelp_) {
        pause_.end();
    }
    pausedForHelp_ = false;
}
