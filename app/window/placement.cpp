#include "app/window/placement.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>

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

void keepWhole(QWidget* window) {
    if (window->graphicsProxyWidget()) {
        return;  // drawn inside another window, which keeps itself whole
    }
    const QRect area = availableArea(window);
    if (!area.isEmpty()) {
        window->move(placeWithin(window->frameGeometry(), area));
    }
}

// Places the window again on its first showing, when the frame's size is known.
class FirstShow : public QObject {
public:
    explicit FirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            keepWhole(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

QPoint placeWithin(const QRect& frame, const QRect& available) {
    return {placeAlong(frame.left(), frame.width(), available.left(), available.width()),
            placeAlong(frame.top(), frame.height(), available.top(), available.height())};
}

void placeOnScreen(QWidget* window, QPoint designed) {
    window->move(designed);
    keepWhole(window);
    new FirstShow(window);
}
