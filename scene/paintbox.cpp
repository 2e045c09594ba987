#include "scene/paintbox.h"

#include "scene/figure.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

QImage emptyLayer(QSize size) {
    QImage layer(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), color_(palette().color(QPalette::Window)) {
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::setColor(QColor color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    wipeTrail();
}

void PaintBox::setColorUnseen(QColor color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    trail_ = QImage();
}

void PaintBox::setPaintHandler(PaintHandler handler) {
    handler_ = std::move(handler);
    update();
}

void PaintBox::drawEllipse(int left, int top, int right, int bottom) {
    const QRect box(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (box.isEmpty()) {
        return;
    }
    QImage& strip = layer(box.left(), box.right() + 1);
    // The dot is drawn on every tick of the descent but moves a pixel only every few ticks. The
    // same dot in the same colour over its own pixels, with nothing drawn since, changes none.
    const QRgb fill = color_.rgb();
    if (box == lastDot_ && fill == lastDotFill_) {
        return;
    }
    if (box.size() != dotRows_.size) {
        dotRows_ = {box.size(), ellipseRows(box.width(), box.height())};
    }
    FigureStyle style;
    style.pen = qRgb(0, 0, 0);
    style.fill = fill;
    // A dot drawn over its own pixels changes nothing on the screen and asks for no repaint.
    if (paintFigure(strip, box.topLeft() - QPoint(stripLeft_, 0), dotRows_.rows, style)) {
        update(box);
    }
    lastDot_ = box;
    lastDotFill_ = fill;
}

void PaintBox::wipeTrail() {
    // An empty trail holds no layer at all: the scene's box never gets a dot, and a wiped
    // column gets its layer back with the next one.
    trail_ = QImage();
    update();
}

// The layer covers the box's whole height but only the columns dots were drawn in: the
// altitude dots all lie in one 10-pixel column, a seventh of the box's width, and a layer of
// the whole box would hold 117 KB for the game's whole flight.
QImage& PaintBox::layer(int left, int right) {
    const int height = std::max(size().height(), 1);
    left = std::max(left, 0);
    right = std::max(right, left + 1);
    if (!trail_.isNull()) {
        left = std::min(left, stripLeft_);
        right = std::max(right, stripLeft_ + trail_.width());
    }
    if (trail_.isNull() || left != stripLeft_ || right - left != trail_.width() ||
        height != trail_.height()) {
        QImage wider = emptyLayer(QSize(right - left, height));
        if (!trail_.isNull()) {
            QPainter painter(&wider);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(stripLeft_ - left, 0, trail_);
        }
        trail_ = std::move(wider);
        stripLeft_ = left;
        lastDot_ = QRect();
    }
    return trail_;
}

QImage PaintBox::trail() const {
    QImage whole = emptyLayer(size());
    if (!trail_.isNull()) {
        QPainter painter(&whole);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(stripLeft_, 0, trail_);
    }
    return whole;
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (handler_) {
        paintRegion_ = event->region();
        painter.save();
        handler_(painter);
        painter.restore();
        paintRegion_ = QRegion();
    }
    if (!trail_.isNull()) {
        painter.drawImage(stripLeft_, 0, trail_);
    }
}
