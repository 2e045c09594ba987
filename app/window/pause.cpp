#include "app/window/pause.h"

#include <QApplication>
#include <QWindow>

#include "app/play/driver.h"
#include "scene/scenesign.h"

GamePause::GamePause(Driver& driver, QWidget& scene, QObject* parent)
    : QObject(parent),
      driver_(driver),
      sign_(new SceneSign(tr("Pause"), {tr("P : reprendre"), tr("N : nouvelle descente")},
                          scene.parentWidget())) {
    sign_->setObjectName(QStringLiteral("pausesign"));
    sign_->setGeometry(scene.geometry());
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign_->hide();
    // No window of the game's has the focus any more: another program took it, or the game
    // was minimised.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus == nullptr) {
            lookedAway();
        }
    });
}

void GamePause::lookedAway() {
    const flight::Board& b = driver_.flight().board();
    if (b.timer1 || b.timer4) {
        begin();
    }
}

void GamePause::begin() {
    if (on_) {
        return;
    }
    on_ = true;
    driver_.hold();
    focus_ = QApplication::focusWidget();
    emit changed(true);
    sign_->raise();
    sign_->show();
}

void GamePause::end() {
    if (!on_) {
        return;
    }
    on_ = false;
    sign_->hide();
    emit changed(false);
    // Greying the slider moved the focus on; give it back to where the player left it.
    if (focus_ && focus_->isVisible() && focus_->window() == sign_->window()) {
        focus_->setFocus();
    }
    driver_.release();
}

void GamePause::toggle() {
    if (on_) {
        end();
    } else {
        begin();
    }
}
