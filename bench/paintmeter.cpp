/*
 * Filters the application's events and gathers the paint regions of one window's widgets between
 * begin() and end(). The caller makes the painting happen in between; the filter only records. The
 * sums by widget are not reset by begin(), so they run over the meter's whole life.
 */
#include "bench/paintmeter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <cstdio>

std::int64_t areaOf(const QRegion& region) {
    // A region's rectangles never overlap.
    std::int64_t area = 0;
    for (const QRect& r : region) {
        area += static_cast<std::int64_t>(r.width()) * r.height();
    }
    return area;
}

PaintMeter::PaintMeter(QWidget* window, bool byWidget) : window_(window), perWidget_(byWidget) {
    // Widget paint events go through QApplication::notify, so an application-wide filter sees
    // every one of them, whichever widget gets it.
    qApp->installEventFilter(this);
}

PaintMeter::~PaintMeter() {
    qApp->removeEventFilter(this);
}

void PaintMeter::begin() {
    painted_ = QRegion();
    paintEvents_ = 0;
}

PaintMeter::Tick PaintMeter::end() {
    Tick tick;
    tick.paintEvents = paintEvents_;
    // Clipped to the window, so the area cannot exceed windowArea().
    const QRegion inside = painted_.intersected(window_->rect());
    tick.area = areaOf(inside);
    tick.bounds = inside.boundingRect();
    return tick;
}

std::int64_t PaintMeter::windowArea() const {
    return static_cast<std::int64_t>(window_->width()) * window_->height();
}

bool PaintMeter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A dialog owned by this window is its own window() and is left out. The match also makes
        // window_ a valid target for mapTo.
        if (widget->window() == window_) {
            // A widget at (6, 7) painting from its own (0, 0) adds a region starting at (6, 7).
            const QRegion region = static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(window_, QPoint(0, 0)));
            painted_ += region;
            ++paintEvents_;
            if (perWidget_ || tracing_) {
                const QString name = widget->objectName().isEmpty()
                                         ? QString::fromLatin1(widget->metaObject()->className())
                                         : widget->objectName();
                if (perWidget_) {
                    // Overlaps count again here: painting one 10x10 square twice adds 200, but 100
                    // to the tick's area. Widgets with equal names share a sum.
                    byWidget_[name] += areaOf(region);
                }
                if (tracing_) {
                    const QRect b = region.boundingRect();
                    std::fprintf(stderr, "  paint %-12s %4lld px in %dx%d+%d+%d (%d rects)\n",
                                 qPrintable(name), static_cast<long long>(areaOf(region)),
                                 b.width(), b.height(), b.x(), b.y(), region.rectCount());
                }
            }
        }
    }
    // Returning true would keep the widget from painting.
    return false;
}
