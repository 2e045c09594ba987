#include "scene/shapecontrol.h"

#include "scene/figure.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

ShapeControl::ShapeControl(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
    updateOpacity();
}

void ShapeControl::setPen(Pen pen, QColor color) {
    pen_ = pen;
    penColor_ = color;
    invalidate();
}

void ShapeControl::setFill(Fill fill, QColor color) {
    fill_ = fill;
    fillColor_ = color;
    invalidate();
}

// A kept figure only changes with its settings or size, so it is rasterised when it is next
// painted after a change, not on every paint, nor for each setting made before the first.
void ShapeControl::invalidate() {
    updateOpacity();
    figure_ = QImage();
    update();
}

void ShapeControl::setFigureVisible(bool visible) {
    if (visible == figureVisible_) {
        return;
    }
    figureVisible_ = visible;
    updateOpacity();
    update();
}

void ShapeControl::paintEvent(QPaintEvent* event) {
    if (!figureVisible_ || rect().isEmpty()) {
        return;
    }
    QPainter painter(this);
    drawFigure(painter, event->region());
}

void ShapeControl::drawFigure(QPainter& painter, const QRegion& asked) {
    if (solidBox()) {
        painter.fillRect(rect(), QColor(penColor_.rgb()));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(fillColor_.rgb()));
        return;
    }
    if (width() * height() <= kKeptFigurePixels) {
        painter.drawImage(0, 0, keptFigure());
        return;
    }
    figure_ = QImage();  // in case the figure has grown past keeping
    // Scaled, as in the scaled window, pieces would each be sampled on their own.
    if (painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawImage(0, 0, figurePiece(rect()));
        return;
    }
    for (const QRect& piece : asked) {
        const QRect inBox = piece & rect();
        if (!inBox.isEmpty()) {
            painter.drawImage(inBox.topLeft(), figurePiece(inBox));
        }
    }
}

const QImage& ShapeControl::keptFigure() {
    if (figure_.size() != size()) {
        figure_ = figurePiece(rect());
    }
    return figure_;
}

bool ShapeControl::solidBox() const {
    return kind_ == Kind::Rectangle && pen_ == Pen::Solid && fill_ == Fill::Solid;
}

// The figure's pixels in the piece of the box, transparent where it leaves those below alone.
QImage ShapeControl::figurePiece(const QRect& piece) const {
    QImage figure(piece.size(), QImage::Format_ARGB32_Premultiplied);
    if (figure.isNull()) {
        return figure;
    }
    figure.fill(Qt::transparent);

    FigureStyle style;
    if (pen_ != Pen::None) {
        style.pen = penColor_.rgb();
        style.dottedPen = pen_ == Pen::Dotted;
    }
    if (fill_ != Fill::None) {
        style.fill = fillColor_.rgb();
        style.hatchedFill = fill_ == Fill::BackwardDiagonal;
    }

    const int w = width();
    const int h = height();
    const QPoint origin = -piece.topLeft();
    switch (kind_) {
        case Kind::Rectangle:
            paintFigure(figure, origin, rectangleRows(w, h), style);
            break;
        case Kind::Ellipse:
            paintFigure(figure, origin, ellipseRows(w, h), style);
            break;
        case Kind::Circle: {
            const int d = std::min(w, h);
            paintFigure(figure, origin + QPoint((w - d) / 2, (h - d) / 2), ellipseRows(d, d),
                        style);
            break;
        }
    }
    return figure;
}

// A solid rectangle covers its whole box, so what lies below it needs no repaint when it
// changes: the altitude dot is redrawn over the black column every tick.
void ShapeControl::updateOpacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, figureVisible_ && solidBox());
}
