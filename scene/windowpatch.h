#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QBackingStore;
class QWidget;
class QWindow;

// A few of a widget's pixels put straight into its window's backing store and sent to the
// screen, without the toolkit's repaint of the window. The read-out and the light change many
// times a second with nothing around them changing; after a sleep, the toolkit's repaint of
// so small a piece costs hundreds of microseconds, most of them spent bringing its code and
// data back into the caches.
//
// A patch is offered only where it shows exactly what a repaint would: nothing is drawn over
// the piece by another widget, the window shows its pixels one to one, and the backing store
// is a plain image on a platform that keeps it between paints.
class WindowPatch {
public:
    // Where `area`, in the widget's own coordinates, lies in its window's backing store, or
    // nothing when the piece may not be patched.
    static std::optional<WindowPatch> over(const QWidget& widget, const QRect& area);

    // The pixels there now, as last painted or patched.
    QImage read() const;
    // Puts `pixels`, the size of the piece, there and on the screen.
    void write(const QImage& pixels) const;
    // The same, but only the smallest box around the pixels that differ from those there now
    // goes into the store and to the screen: a new speed mostly changes its last digit, and
    // every row sent costs the toolkit a copy and the X server's socket the bytes. Gives the
    // box sent, in the piece's coordinates; empty when nothing differed.
    QRect writeChanged(const QImage& pixels) const;
    // The same, where the caller knows that only pixels within `within` (in the piece's
    // coordinates) can differ from those there.
    QRect writeChanged(const QImage& pixels, const QRect& within) const;

    QRect area() const { return area_; }

    // While one lives, patches go into the backing store at once but to the screen together
    // when the outermost ends: a tick's read-out and craft make one write to the X server, and
    // each write costs more than the pixels it carries.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    void put(const QImage& pixels, const QRect& piece) const;

    WindowPatch(QBackingStore* store, QWindow* window, const QRect& area)
        : store_(store), window_(window), area_(area) {}

    QBackingStore* store_;
    QWindow* window_;
    QRect area_;  // in the backing store
};
