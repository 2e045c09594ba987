/*
 * Chooses once, at construction, between showing the window itself and wrapping it in a
 * ScaledWindow, using a guessed frame.
 */
#include "app/shownwhole.h"

#include <QScreen>
#include <QWidget>

#include "app/placement.h"
#include "app/scaledwindow.h"
#include "app/screenfit.h"
#include "flight/layout.h"

ShownWhole::ShownWhole(QWidget& window) : window_(window) {
    const QScreen* screen = window.screen();
    // Without a screen the size is empty, for which fitScale gives 1.0: the window is shown
    // unscaled.
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    const double scale = fitScale(window.size(), kFrameGuess, available);
    if (scale >= 1.0) {
        window.show();
        return;
    }
    scaled_ = std::make_unique<ScaledWindow>(window, scale);
    placeOnScreen(scaled_.get(), QPoint(flight::layout::Form1.left, flight::layout::Form1.top));
    scaled_->show();
}

// Defined here, where ScaledWindow is complete, as unique_ptr needs to delete it.
ShownWhole::~ShownWhole() = default;

QWidget& ShownWhole::shown() const {
    return scaled_ ? static_cast<QWidget&>(*scaled_) : window_;
}
