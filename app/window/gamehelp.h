#pragma once

#include <QObject>

class GamePause;
class QPushButton;
class QWidget;
class SceneSign;

// The short help over the scene: the keys and the goal, "Show me", which has the game fly
// its best landing and climb (key S or a click on the button), and the About page (key A or
// its button). The game stands still while either page is shown, and goes on as before once
// it is gone (any other key or click takes it away).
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
    // Shows the About page in the help's place.
    void showAbout();
    bool aboutShown() const;

    const SceneSign& sign() const { return *sign_; }
    const SceneSign& aboutSign() const { return *about_; }
    QPushButton* showMeButton() const { return showMe_; }
    QPushButton* aboutButton() const { return aboutButton_; }
    // Whether `object` is one of the help's own buttons, which take their clicks.
    bool ownsButton(const QObject* object) const;

    // The help's lines, one per key, then the goal.
    static QStringList lines();

signals:
    void showMeAsked();

private:
    void placeButtons();

    GamePause& pause_;
    SceneSign* sign_;
    SceneSign* about_;
    QPushButton* showMe_;
    QPushButton* aboutButton_;
    bool pausedForHelp_ = false;
};
