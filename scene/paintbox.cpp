#include "scene/paintbox.h"

#include "scene/figure.h"

#include <QPaintEvent>
#include <QPainter>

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
    FigureStyle style;
    style.pen = qRgb(0, 0, 0);
    style.fill = color_.rgb();
    // The dot is drawn on every tick of the descent but moves a pixel only every few ticks: a
    // dot drawn over its own pixels changes nothing on the screen and asks for no repaint.
    if (paintFigure(layer(), box.topLeft(), ellipseRows(box.width(), box.height()), style)) {
        update(box);
    }
}

void PaintBox::wipeTrail() {
    // An empty trail holds no layer at all: the scene's box never gets a dot, and a wiped
    // column gets its layer back with the next one.
    trail_ = QImage();
    update();
}

QImage& PaintBox::layer() const {
    if (trail_.isNull()) {
        trail_ = emptyLayer(size());
    } else if (trail_.size() != size().expandedTo(QSize(1, 1))) {
        QImage resized = emptyLayer(size());
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, trail_);
        painter.end();
        trail_ = std::move(resized);
    }
    return trail_;
}

const QImage& PaintBox::trail() const {
    return layer();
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
        painter.drawImage(0, 0, layer());
    }
}
