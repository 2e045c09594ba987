#pragma once

#include <memory>

class QWidget;
class ScaledWindow;
class TForm1;

// Shows the game's window whole on its screen: as it is, at its place, where it fits there;
// otherwise drawn scaled down just enough, and placed as near its place as keeps it whole.
// Once it is first painted, the game takes its icon. The window must outlive this.
class ShownWhole {
public:
    explicit ShownWhole(TForm1& window);
    ~ShownWhole();
    ShownWhole(const ShownWhole&) = delete;
    ShownWhole& operator=(const ShownWhole&) = delete;

    // The window that shows the game on the screen, itself or the one that scales it.
    QWidget& shown() const;

private:
    QWidget& window_;
    std::unique_ptr<ScaledWindow> scaled_;
};
