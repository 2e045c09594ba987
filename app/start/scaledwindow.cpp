#include "app/start/scaledwindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>

#include "app/start/screenfit.h"
#include "app/window/placement.h"

namespace {

// On a window the release of a button goes where its press went, whether the press was taken
// or not: the logo acts on the release alone. The scene sends a release only to whoever took
// the press, so the scaled window takes every press.
class WindowProxy : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        QGraphicsProxyWidget::mousePressEvent(event);
        event->accept();
    }
};

}  // namespace

ScaledWindow::ScaledWindow(QWidget& window, double scale) : window_(window) {
    setWindowTitle(window.windowTitle());
    setWindowFlags(window.windowFlags());
    proxy_ = new WindowProxy;
    proxy_->setWidget(&window);
    scene_.addItem(proxy_);
    proxy_->setPos(0, 0);
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(window.size())));
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing |
                   QPainter::Antialiasing);
    setScale(scale);
    proxy_->setFocus();
}

ScaledWindow::~ScaledWindow() {
    // The window is the caller's: it leaves the scene whole rather than with it.
    proxy_->setWidget(nullptr);
}

void ScaledWindow::setScale(double scale) {
    scale_ = scale;
    setTransform(QTransform::fromScale(scale, scale));
    setFixedSize(scaledSize(window_.size(), scale));
}

void ScaledWindow::fitFramed(const QMargins& frame) {
    if (!screen()) {
        return;
    }
    setScale(fitScale(window_.size(), frameAround(frame, desktopTold()), roomOn(screen())));
}

void ScaledWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(window_.close());
}
