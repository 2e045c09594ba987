#pragma once

#include <QObject>

class GamePause;
class QPushButton;
class SceneSign;
class TForm1;

// The short help over the scene: the keys and the goal, and "Show me", which has the game
// fly its best landing and climb (key S or a click on the button). The game stands still
// while it is shown, and goes on as before once it is gone (any other key or click takes it
// away).
class GameHelp : public QObject {
    Q_OBJECT
public:
    GameHelp(TForm1& form, GamePause& pause);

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
    // In the room the last two blank lines leave at the bottom of the box.
    void placeShowMe();

    GamePause& pause_;
    SceneSign* sign_;
    QPushButton* showMe_;
    bool pausedForHelp_ = false;
};
