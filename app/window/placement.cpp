#include "app/window/placement.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    const int latest = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latest));
}

QRect availableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

bool placedByDesktop(const QWidget* window) {
    return window->windowState() &
           (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized);
}

// Watches the window and the platform window behind it: the frame's size comes with a move
// or a resize once the desktop has framed the window, or only with the next expose.
class KeptWhole : public QObject {
public:
    KeptWhole(QWidget* window, Refit refit)
        : QObject(window), window_(window), refit_(std::move(refit)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (watched == window_) {
                    watchPlatformWindow();
                    fit(true);
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Expose:
            case QEvent::WindowStateChange:
                fit(false);
                break;
            default:
                break;
        }
        return false;
    }

private:
    void watchPlatformWindow() {
        QWindow* handle = window_->windowHandle();
        if (handle && handle != handle_) {
            handle->installEventFilter(this);
            handle_ = handle;
        }
    }

    // The widget's own frame may still be that of before the framing; the platform window's
    // position is not yet the one shown before the window is mapped.
    QPoint frameCorner() const {
        const QMargins margins = frameMargins();
        return window_->geometry().topLeft() - QPoint(margins.left(), margins.top());
    }

    // Moved by the window's own corner, which the widget and the platform agree on.
    void moveFrame(QPoint corner) {
        const QPoint by = corner - frameCorner();
        if (!by.isNull()) {
            window_->setGeometry(window_->geometry().translated(by));
        }
    }

    QMargins frameMargins() const { return handle_ ? handle_->frameMargins() : QMargins(); }

    // On showing, and when the frame has changed: a window the player moved partly off the
    // screen stays where the player put it.
    void fit(bool shown) {
        if (fitting_ || !window_->isVisible() || window_->graphicsProxyWidget() ||
            placedByDesktop(window_)) {
            return;
        }
        const QMargins margins = frameMargins();
        if (!shown && margins == margins_) {
            return;
        }
        margins_ = margins;
        fitting_ = true;
        if (refit_) {
            refit_(margins);
        }
        const QRect area = availableArea(window_);
        if (!area.isEmpty()) {
            moveFrame(placeWithin(QRect(frameCorner(), window_->size().grownBy(margins)), area));
        }
        fitting_ = false;
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    Refit refit_;
    QMargins margins_;
    bool fitting_ = false;
};

}  // namespace

QPoint placeWithin(const QRect& frame, const QRect& available) {
    return {placeAlong(frame.left(), frame.width(), available.left(), available.width()),
            placeAlong(frame.top(), frame.height(), available.top(), available.height())};
}

void keepWholeOnScreen(QWidget* window, Refit refit) {
    new KeptWhole(window, std::move(refit));
}

void placeOnScreen(QWidget* window, QPoint designed) {
    window->move(designed);
    if (!window->graphicsProxyWidget()) {
        const QRect area = availableArea(window);
        if (!area.isEmpty()) {
            window->move(placeWithin(window->frameGeometry(), area));
        }
    }
    keepWholeOnScreen(window);
}
