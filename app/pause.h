#pragma once

#include <QObject>
#include <QPointer>

class SceneSign;
class TForm1;

// The pause: it holds the window's four timers, so that each keeps what was left of its
// period and the light, the cloud and the flight go on exactly where they stood; it greys
// out the flight controls, and puts the "Pause" sign over the scene. It touches no flight
// state, and a paused game delivers no ticks.
class GamePause : public QObject {
    Q_OBJECT
public:
    explicit GamePause(TForm1& form);

    bool isOn() const { return on_; }
    void begin();
    void end();
    void toggle();

    const SceneSign& sign() const { return *sign_; }

signals:
    void changed(bool on);

private:
    void setControlsEnabled(bool enabled);

    TForm1& form_;
    SceneSign* sign_;
    QPointer<QWidget> focus_;  // the control that had the focus before the pause greyed it
    bool on_ = false;
};
