#include "app/start/shownwhole.h"

#include <QWidget>

#include "app/start/application.h"
#include "app/start/scaledwindow.h"
#include "app/start/screenfit.h"
#include "app/start/windowicon.h"
#include "app/window/form1.h"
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
    const double scale = fitScale(window.size(), kFrameGuess, roomOn(window.screen()));
    if (scale >= 1.0) {
        window.show();
        return;
    }
    scaled_ = std::make_unique<ScaledWindow>(window, scale);
    // The scale was chosen on a guess of the desktop's frame; it is chosen again once the frame
    // is known.
    ScaledWindow* scaled = scaled_.get();
    scaled->move(QPoint(flight::layout::Form1.left, flight::layout::Form1.top));
    keepWholeOnScreen(scaled, [scaled](const QMargins& frame) { scaled->fitFramed(frame); });
    scaled_->show();
}

ShownWhole::~ShownWhole() = default;

QWidget& ShownWhole::shown() const {
    return scaled_ ? static_cast<QWidget&>(*scaled_) : window_;
}
