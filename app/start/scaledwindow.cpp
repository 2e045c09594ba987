#include "app/start/scaledwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QScreen>

#include <cmath>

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
    quitsOnClose_ = window.testAttribute(Qt::WA_QuitOnClose);
    proxy_->setWidget(&window);
    // Shown in the scene: a window hidden before, by the desktop or by a scene it left, would
    // stay hidden in this one.
    window.show();
    scene_.addItem(proxy_);
    proxy_->setPos(0, 0);
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(window.size())));
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Not antialiased: each control fills whole pixels, or where two meet, or where a control
    // is painted again on its own, the pixel across the edge blends with what lay under it and
    // shows as a seam. The text keeps its own smoothing.
    setRenderHint(QPainter::TextAntialiasing);
    setScale(scale);
    proxy_->setFocus();
}

ScaledWindow::~ScaledWindow() {
    giveBack();
}

// The window is the caller's: it leaves the scene whole rather than with it, and, once on
// the desktop again, ends the program when closed as it did before the scene took that away.
void ScaledWindow::giveBack() {
    if (proxy_->widget()) {
        proxy_->setWidget(nullptr);
        window_.hide();
        window_.setAttribute(Qt::WA_QuitOnClose, quitsOnClose_);
    }
}

void ScaledWindow::setScale(double scale) {
    scale_ = scale;
    drawAt(scale);
    setFixedSize(scaledSize(window_.size(), scale));
}

// Pictures grown by a whole factor keep their pixels square and sharp; at any other scale
// they are smoothed, or some rows and columns would be doubled and others not.
void ScaledWindow::drawAt(double scale) {
    setTransform(QTransform::fromScale(scale, scale));
    setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
}

void ScaledWindow::fitFramed(const QMargins& frame) {
    if (!screen() || fillsScreen_) {
        return;
    }
    setScale(fitScale(window_.size(), frameAround(frame, desktopTold()), roomOn(screen())));
}

void ScaledWindow::showFullScreenScaled() {
    fillsScreen_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(Qt::black);
    // Without a desktop to size it, the window takes the screen itself.
    if (const QScreen* screen = this->screen()) {
        setGeometry(screen->geometry());
    }
    showFullScreen();
}

void ScaledWindow::showWindowed(QPoint place) {
    fillsScreen_ = false;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::NoBrush);
    showNormal();
    setScale(scale_);
    setGeometry(QRect(place, size()));
}

// The scale follows the size the desktop gives the full screen, which may come late.
void ScaledWindow::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (fillsScreen_) {
        drawAt(fullScreenScale(window_.size(), size()));
    }
}

// The keys go straight to the window's focused control, as they would on the window itself:
// the scene hands them only to an item it has given the focus, which a window taken in
// while another had the focus does not always have. Tab and Backtab move the window's focus.
bool ScaledWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        QWidget* focused = window_.focusWidget();
        QApplication::sendEvent(focused ? focused : &window_, event);
        return true;
    }
    return QGraphicsView::event(event);
}

void ScaledWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(window_.close());
}
