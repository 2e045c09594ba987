#pragma once

#include <QObject>

class GamePause;
class QPushButton;
class QWidget;
class SceneSign;

// The short help over the scene: the keys and the goal, and "Show me", which has the game
// fly its best landing and climb (key S or a click on the button). The game stands still
// while it is shown, and goes on as before once it is gone (any other key or click takes it
// away).
class GameHelp : public QObject {
    Q_OBJECT
public:
    // The sign stands over `scene`, in the scene's parent.
    GameHelp(GamePause& pause, QWidget& scene, QObject* parent);

    bool isShown() const;
    void show();
    void hide();

    // Takes the help away and asks for the demonstration.
    void askShowMe();

    const SceneSign& sign() const { return *sign_; }
    QPushButton* showMeButton() const { return showMe_; }

    // The help's lines, one per key, then the goal.
    static QStringList lines();

signals:
    void showMeAsked();

private:
    void placeShowMe();

    GamePause& pause_;
    SceneSign* sign_;
    QPushButton* showMe_;
    bool pausedForHelp_ = false;
};
