#pragma once

#include <QObject>

class QMouseEvent;
class QWheelEvent;

class Driver;
class GameHelp;
class GamePause;
class GhostFlight;
class LogbookView;
class QKeyEvent;
class QWidget;

// What a key does in the game, whatever control has the focus.
enum class KeyAction {
    None,  // not the game's: Tab, Enter and the rest go to the focused control as usual
    Engine,
    ThrustUp,
    ThrustDown,
    ThrustUpTwo,
    ThrustDownTwo,
    ThrustFull,
    ThrustNone,
    New,
    Takeoff,
    Pause,
    Help,
    Mute,
    Logbook,
    Ghost,
    Quit,
    FullScreen,  // in and out of full screen
    Windowed,    // out of full screen; elsewhere not the game's
};

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers);

// The game's keys, for the whole window: an application-wide event filter that takes the
// game's keys before the focused control sees them, so that Space never clicks a focused
// button and Up means more thrust even when the slider has the focus. Each key goes through
// the driver as the control it stands for does.
class GameKeys : public QObject {
    Q_OBJECT
public:
    // The keys of `window`, and of the widgets in it; the wheel over `slider` moves it.
    GameKeys(QWidget& window, Driver& driver, GamePause& pause, GameHelp& help,
             LogbookView& logbook, GhostFlight& ghost, const QWidget& slider);

    // Whether the game fills the screen, where Escape brings the window back.
    void setFullScreen(bool on) { fullScreen_ = on; }

signals:
    void muteAsked();
    void fullScreenAsked();  // F11, in or out
    void windowedAsked();    // Escape in full screen

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* watched) const;
    bool mouse(QObject* watched, const QMouseEvent& event);
    void logbookKey(const QKeyEvent& key);
    bool wheel(const QWheelEvent& event);
    void perform(KeyAction action);
    void stepThrust(int notches);  // positive: more thrust

    QWidget& window_;
    const QWidget& slider_;
    Driver& driver_;
    GamePause& pause_;
    GameHelp& help_;
    LogbookView& logbook_;
    GhostFlight& ghost_;
    int wheelTurned_ = 0;
    bool fullScreen_ = false;  // eighths of a degree, towards the next notch
};
