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

// The figure only changes with its settings or size, so it is rasterised when it is next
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

void ShapeControl::paintEvent(QPaintEvent*) {
    if (!figureVisible_) {
        return;
    }
    QPainter painter(this);
    if (solidBox()) {
        painter.fillRect(rect(), QColor(penColor_.rgb()));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(fillColor_.rgb()));
        return;
    }
    if (figure_.size() != size().expandedTo(QSize(1, 1))) {
        rebuild();
    }
    painter.drawImage(0, 0, figure_);
}

bool ShapeControl::solidBox() const {
    return kind_ == Kind::Rectangle && pen_ == Pen::Solid && fill_ == Fill::Solid;
}

// A solid box is filled straight onto the window: it has no figure (the column's would hold
// 116 KB).
void ShapeControl::rebuild() {
    const int w = width();
    const int h = height();
    figure_ = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    figure_.fill(Qt::transparent);

    FigureStyle style;
    if (pen_ != Pen::None) {
        style.pen = penColor_.rgb();
        style.dottedPen = pen_ == Pen::Dotted;
    }
    if (fill_ != Fill::None) {
        style.fill = fillColor_.rgb();
        style.hatchedFill = fill_ == Fill::BackwardDiagonal;
    }

    switch (kind_) {
        case Kind::Rectangle:
            paintFigure(figure_, QPoint(0, 0), rectangleRows(w, h), style);
            break;
        case Kind::Ellipse:
            paintFigure(figure_, QPoint(0, 0), ellipseRows(w, h), style);
            break;
        case Kind::Circle: {
            const int d = std::min(w, h);
            paintFigure(figure_, QPoint((w - d) / 2, (h - d) / 2), ellipseRows(d, d), style);
            break;
        }
    }
}

// A solid rectangle covers its whole box, so what lies below it needs no repaint when it
// changes: the altitude dot is redrawn over the black column every tick.
void ShapeControl::updateOpacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, figureVisible_ && solidBox());
}
