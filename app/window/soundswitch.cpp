/*
 * Applies the mute choice to the game's sounds and mirrors it in a label over the scene. The
 * constructor loads the stored choice, but the label stays hidden until the first windowPainted().
 * From then on each setMuted() updates it at once.
 */
#include "app/window/soundswitch.h"

#include <QLabel>
#include <QPoint>
#include <QSettings>
#include <QWidget>

namespace {
constexpr int kMargin = 4;
}

SoundSwitch::SoundSwitch(QWidget& scene, QObject* parent)
    : QObject(parent),
      sound_(std::make_unique<sound::GameSound>()),
      sign_(new QLabel(tr("Muet"), scene.parentWidget())) {
    sign_->setObjectName(QStringLiteral("mutesign"));
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign_->setStyleSheet(QStringLiteral("color: #c0c0c0; background: transparent;"));
    sign_->hide();
    corner_ = scene.geometry().topRight() + QPoint(-kMargin, kMargin);
    // Not remembered: the value was just read from the settings, or is the default.
    setMuted(QSettings().value(QLatin1String(kSettingKey), false).toBool(), false);
}

void SoundSwitch::windowPainted() {
    // Measuring the sign reads the fonts, which the first paint of the window does first.
    painted_ = true;
    sign_->adjustSize();
    sign_->move(corner_.x() - sign_->width(), corner_.y());
    showSign();
}

void SoundSwitch::showSign() {
    if (!painted_) {
        // A choice made before the first paint still shows: windowPainted() calls this again.
        return;
    }
    sign_->setVisible(muted());
    if (muted()) {
        sign_->raise();
    }
}

SoundSwitch::~SoundSwitch() = default;

void SoundSwitch::setMuted(bool muted, bool remember) {
    sound_->setMuted(muted);
    showSign();
    if (remember) {
        QSettings().setValue(QLatin1String(kSettingKey), muted);
    }
}
