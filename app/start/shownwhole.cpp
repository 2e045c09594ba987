#include "app/start/shownwhole.h"

#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/start/application.h"
#include "app/start/scaledwindow.h"
#include "app/start/screenfit.h"
#include "app/start/windowicon.h"
#include "app/window/form1.h"
#include "app/window/gamekeys.h"
#include "app/window/placement.h"
#include "flight/layout.h"

ShownWhole::ShownWhole(TForm1& window) : window_(window) {
    // The icon theme's lookup reads the theme's indexes and the built-in icon decodes eight
    // pictures: more than a quarter of the start-up's work, which the window's first showing
    // need not wait for. The desktop takes the icon a moment after the window is first
    // painted; what the start-up freed goes back then too. It is the application's icon, so
    // that the window that shows the game takes it, be it this one or the one that draws it
    // scaled on a small screen.
    QObject::connect(&window, &TForm1::firstPainted, &window, [] {
        applyGameIcon();
        JoxApplication::releaseFreedHeap();
    });
    // Once the key is handled: the window that took it may be taken down.
    connect(
        &window.keys(), &GameKeys::fullScreenAsked, this,
        [this] { isFullScreen() ? leaveFullScreen() : enterFullScreen(); }, Qt::QueuedConnection);
    connect(&window.keys(), &GameKeys::windowedAsked, this, &ShownWhole::leaveFullScreen,
            Qt::QueuedConnection);
    window.installEventFilter(this);
    const double scale = fitScale(window.size(), kFrameGuess, roomOn(window.screen()));
    if (scale >= 1.0) {
        window.show();
        place_ = window.geometry().topLeft();
        return;
    }
    scaled_ = std::make_unique<ScaledWindow>(window, scale);
    // The scale was chosen on a guess of the desktop's frame; it is chosen again once the frame
    // is known.
    ScaledWindow* scaled = scaled_.get();
    scaled->installEventFilter(this);
    scaled->move(QPoint(flight::layout::Form1.left, flight::layout::Form1.top));
    place_ = scaled->geometry().topLeft();
    keepWholeOnScreen(scaled, [scaled](const QMargins& frame) { scaled->fitFramed(frame); });
    scaled_->show();
}

ShownWhole::~ShownWhole() = default;

QWidget& ShownWhole::shown() const {
    if (fullScreen_) {
        return *fullScreen_;
    }
    return scaled_ ? static_cast<QWidget&>(*scaled_) : window_;
}

bool ShownWhole::isFullScreen() const {
    return fullScreen_ || (scaled_ && scaled_->fillsScreen());
}

void ShownWhole::enterFullScreen() {
    if (isFullScreen()) {
        return;
    }
    restoring_ = false;
    if (!scaled_) {
        // Taken into the one that fills the screen, the window leaves the desktop; what moves
        // it on the way is no place of its.
        const QScopedValueRollback<bool> moving(switching_, true);
        QScreen* screen = window_.screen();
        fullScreen_ = std::make_unique<ScaledWindow>(window_, 1.0);
        fullScreen_->setScreen(screen);
        fullScreen_->installEventFilter(this);
    }
    window_.keys().setFullScreen(true);
    ScaledWindow& full = fullScreen_ ? *fullScreen_ : *scaled_;
    full.showFullScreenScaled();
    full.activateWindow();
}

void ShownWhole::leaveFullScreen() {
    if (!isFullScreen()) {
        return;
    }
    window_.keys().setFullScreen(false);
    if (scaled_) {
        scaled_->showWindowed(place_);
        scaled_->activateWindow();
        return;
    }
    // The window comes back to the desktop, where it was, with the control that had the keys;
    // it is on the screen before the one that filled the screen goes, so that the game always
    // has a window there.
    const QScopedValueRollback<bool> moving(switching_, true);
    const QPointer<QWidget> focused = window_.focusWidget();
    fullScreen_->giveBack();
    window_.setGeometry(QRect(place_, window_.size()));
    restoring_ = true;
    window_.show();
    window_.activateWindow();
    if (focused) {
        focused->setFocus();
    }
    fullScreen_.reset();
}

bool ShownWhole::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || window != &shown()) {
        return false;
    }
    if (event->type() == QEvent::Move && restoring_ && !switching_) {
        restoring_ = window->geometry().topLeft() != place_;
        if (restoring_) {
            window->move(place_);
        }
        return false;
    }
    if (event->type() == QEvent::Move && !switching_ && !isFullScreen() &&
        !window->isFullScreen()) {
        place_ = window->geometry().topLeft();
    }
    if (event->type() == QEvent::WindowStateChange) {
        const bool full = window->isFullScreen();
        if (full != isFullScreen()) {
            // Once the change is over: the window that changed may be taken down.
            QTimer::singleShot(0, this, [this, full, changed = QPointer<QWidget>(window)] {
                if (changed && changed == &shown() && full == changed->isFullScreen()) {
                    full ? askedFullScreen(*changed) : leaveFullScreen();
                }
            });
        }
    }
    return false;
}

// The desktop's own full-screen request, its key or its menu: the same as F11. A window shown
// as it is cannot grow and leaves the full screen to the one that scales it. The desktop says
// the window is full screen before it moves it: the place kept is the one it had.
void ShownWhole::askedFullScreen(QWidget& window) {
    if (&window == &window_) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    }
    enterFullScreen();
}
