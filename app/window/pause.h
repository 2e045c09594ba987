#pragma once

#include <QObject>
#include <QPointer>

class Driver;
class QWidget;
class SceneSign;

// The pause: it holds the game's clock, so that each timer keeps what was left of its period
// and the light, the cloud and the flight go on exactly where they stood, and puts the
// "Pause" sign over the scene. It touches no flight state, and a paused game delivers no
// ticks. The window greys out its flight controls while it is on.
class GamePause : public QObject {
    Q_OBJECT
public:
    // The sign stands over `scene`, in the scene's parent.
    GamePause(Driver& driver, QWidget& scene, QObject* parent);

    bool isOn() const { return on_; }
    void begin();
    void end();
    void toggle();
    // The player looked away: the game lost the focus or was minimised. A descent or a climb
    // then pauses by itself, so that it does not crash unseen; on the ground nothing changes.
    void lookedAway();

    const SceneSign& sign() const { return *sign_; }

signals:
    void changed(bool on);

private:
    Driver& driver_;
    SceneSign* sign_;
    QPointer<QWidget> focus_;  // the control that had the focus before the pause greyed it
    bool on_ = false;
};
