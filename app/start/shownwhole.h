#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

class QWidget;
class ScaledWindow;
class TForm1;

// Shows the game's window whole on its screen: as it is, at its place, where it fits there;
// otherwise drawn scaled down just enough, and placed as near its place as keeps it whole.
// F11, or the desktop's own full-screen request, shows the game filling its screen; F11 or
// Escape, or the desktop's leaving full screen, brings the window back as it was. Once it is
// first painted, the game takes its icon. The window must outlive this.
class ShownWhole : public QObject {
public:
    explicit ShownWhole(TForm1& window);
    ~ShownWhole() override;
    ShownWhole(const ShownWhole&) = delete;
    ShownWhole& operator=(const ShownWhole&) = delete;

    // The window that shows the game on the screen: itself, or the one that scales it in a
    // window or over the whole screen.
    QWidget& shown() const;
    bool isFullScreen() const;

    void enterFullScreen();
    void leaveFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askedFullScreen(QWidget& window);

    TForm1& window_;
    // The window's own on a screen too small for it, in a window or full screen.
    std::unique_ptr<ScaledWindow> scaled_;
    // The one that fills the screen with a window otherwise shown as it is.
    std::unique_ptr<ScaledWindow> fullScreen_;
    QPoint place_;  // of the inside of the window shown, while it is in a window
    bool switching_ = false;
    // Back from full screen, until the window stands where it was: a busy window manager may
    // map it where its own placement puts new windows.
    bool restoring_ = false;
};
