#pragma once

#include <QObject>

class GamePause;
class SceneSign;
class TForm1;

// The short help over the scene: the keys and the goal. The game stands still while it is
// shown, and goes on as before once it is gone (any key or click takes it away).
class GameHelp : public QObject {
    Q_OBJECT
public:
    GameHelp(TForm1& form, GamePause& pause);

    bool isShown() const;
    void show();
    void hide();

    const SceneSign& sign() const { return *sign_; }

    // The help's lines, one per key, then the goal.
    static QStringList lines();

private:
    GamePause& pause_;
    SceneSign* sign_;
    bool pausedForHelp_ = false;
};
