/*
 * Stops and resumes the game as one switch: the four timers, the three controls and the sign
 * change together. Calling begin() or end() twice in a row has no further effect, and changed() is
 * emitted last, once the new state is complete.
 */
#include "app/pause.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "app/form1.h"
#include "app/gametimer.h"
#include "scene/paintbox.h"
#include "scene/scenesign.h"

GamePause::GamePause(TForm1& form)
    : QObject(&form),
      form_(form),
      sign_(new SceneSign(
          QStringLiteral("Pause"),
          {QStringLiteral("P : reprendre"), QStringLiteral("N : nouvelle descente")}, &form)) {
    sign_->setObjectName(QStringLiteral("pausesign"));
    sign_->setGeometry(form.pic->geometry());
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign_->hide();
}

void GamePause::begin() {
    if (on_) {
        return;
    }
    on_ = true;
    // hold() may first deliver ticks slept through, and these already find on_ set.
    for (GameTimer* timer : {form_.Timer1, form_.Timer2, form_.Timer3, form_.Timer4}) {
        timer->hold();
    }
    // Saved before the controls are disabled, since disabling the focused one moves the focus
    // away.
    focus_ = QApplication::focusWidget();
    setControlsEnabled(false);
    sign_->raise();
    sign_->show();
    emit changed(true);
}

void GamePause::end() {
    if (!on_) {
        return;
    }
    on_ = false;
    sign_->hide();
    // Comes before the focus is restored, because a disabled widget cannot take it.
    setControlsEnabled(true);
    // Greying the slider moved the focus on; give it back to where the player left it.
    if (focus_ && focus_->isVisible() && focus_->window() == &form_) {
        focus_->setFocus();
    }
    for (GameTimer* timer : {form_.Timer1, form_.Timer2, form_.Timer3, form_.Timer4}) {
        timer->release();
    }
    emit changed(false);
}

void GamePause::toggle() {
    if (on_) {
        end();
    } else {
        begin();
    }
}

void GamePause::setControlsEnabled(bool enabled) {
    form_.mot->setEnabled(enabled);
    form_.power->setEnabled(enabled);
    form_.comdecoll->setEnabled(enabled);
}
