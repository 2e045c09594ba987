/*
 * Turns sizes in pixels into a scale and back; only desktopTold and roomOn ask the platform
 * anything. The frame from frameAround and the room from roomOn go into fitScale, and scaledSize
 * gives the size to show at its result.
 */
#include "app/start/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSteps = 100;  // scales go down in hundredths
constexpr double kSmallest = 0.25;

}  // namespace

// An 800 by 600 window with a 12 by 40 frame in 640 by 480 gives 0.785 across and 0.733 down, so
// 0.73.
double fitScale(QSize window, QSize frame, QSize available) {
    if (window.isEmpty() || available.isEmpty()) {
        return 1.0;
    }
    const double across = double(available.width() - frame.width()) / window.width();
    const double down = double(available.height() - frame.height()) / window.height();
    const double fits = std::min(across, down);
    if (fits >= 1.0) {
        return 1.0;
    }
    // Rounded down, so the scaled window's pixels, rounded up, stay inside; the tiny margin
    // keeps an exact fit from losing a hundredth to the binary fraction.
    const double scale = std::floor(fits * kSteps + 1e-9) / kSteps;
    // A frame larger than the room makes the quotient negative; the floor catches that too, though
    // the window then does not fit.
    return std::max(scale, kSmallest);
}

QSize scaledSize(QSize window, double scale) {
    // Without the margin, 100 pixels at 0.55 would come to just over 55 and be rounded up to 56.
    return {int(std::ceil(window.width() * scale - 1e-9)),
            int(std::ceil(window.height() * scale - 1e-9))};
}

QSize roomFor(QSize whole, QSize available, bool barsTold) {
    // A free area smaller than the screen shows that the bars are already counted, so nothing more
    // is taken off.
    if (barsTold || available != whole) {
        return available;
    }
    return {available.width(), std::max(0, available.height() - kDesktopBarsGuess)};
}

QSize frameAround(const QMargins& reported, bool framesTold) {
    const QSize frame(reported.left() + reported.right(), reported.top() + reported.bottom());
    return framesTold || !frame.isNull() ? frame : kFrameGuess;
}

bool desktopTold() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QSize roomOn(const QScreen* screen) {
    if (!screen) {
        return {};
    }
    return roomFor(screen->geometry().size(), screen->availableGeometry().size(), desktopTold());
}

double fullScreenScale(QSize window, QSize screen) {
    const double scale = fitScale(window, QSize(), screen);
    // An empty window leaves here, before the divisions below. Those drop the remainder: 800 by
    // 600 on 2560 by 1440 gives 3 and 2, so 2.
    if (scale < 1.0 || window.isEmpty()) {
        return scale;
    }
    return std::max(1,
                    std::min(screen.width() / window.width(), screen.height() / window.height()));
}
