#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "app/sound/gamesound.h"

class QLabel;
class QWidget;

// The game's sounds as the window plays them: the switch that mutes them (M), the "Muet" sign
// in the scene's top right corner while they are, and the choice kept for the next run.
class SoundSwitch : public QObject {
    Q_OBJECT
public:
    // The sign stands in `scene`'s corner, in the scene's parent.
    SoundSwitch(QWidget& scene, QObject* parent);
    ~SoundSwitch() override;

    sound::GameSound& sound() { return *sound_; }
    bool muted() const { return sound_->muted(); }
    // Mutes or unmutes, and keeps the choice when `remember`.
    void setMuted(bool muted, bool remember);
    void toggle() { setMuted(!muted(), true); }
    // The window was painted: the sign may be measured and shown.
    void windowPainted();

    static constexpr const char* kSettingKey = "sound/muted";

private:
    void showSign();

    std::unique_ptr<sound::GameSound> sound_;
    QLabel* sign_;
    QPoint corner_;  // the sign's top right
    bool painted_ = false;
};
