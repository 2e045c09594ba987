#include "scene/shapecontrol.h"

#include "scene/figure.h"
#include "scene/pixelrows.h"
#include "scene/windowpatch.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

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
    shown_ = QImage();
    update();
}

void ShapeControl::setFigureVisible(bool visible) {
    if (visible == figureVisible_) {
        return;
    }
    figureVisible_ = visible;
    updateOpacity();
    if (!blinkedInPlace()) {
        update();
    }
}

// A small figure shown or hidden where it was last painted, with nothing repainted under it
// since, goes straight onto the window: on the ground the light blinks once a second and
// nothing else moves. Shown, it is drawn over what the window holds there; hidden again, the
// window gets back what it held before.
bool ShapeControl::blinkedInPlace() {
    if (width() * height() > kKeptFigurePixels || geometry() != paintedAt_) {
        return false;
    }
    const std::optional<WindowPatch> patch = WindowPatch::over(*this, rect());
    if (!patch) {
        return false;
    }
    if (!figureVisible_) {
        if (underPaints_ != paints_) {
            return false;  // something may have been drawn under it since
        }
        patch->write(under_);
        return true;
    }
    // With no paint of it since, nothing was drawn under it either: whatever paints a widget
    // below over its box paints it too, and a patch there draws it over. Then the window still
    // holds what it was kept over, and reading that back would be the blink's largest cost.
    if (underPaints_ != paints_ || shown_.isNull()) {
        const QImage under = patch->read();
        if (under != under_ || shown_.isNull()) {
            under_ = under;
            shown_ = under;
            QPainter painter(&shown_);
            drawFigure(painter, rect());
        }
    }
    underPaints_ = paints_;
    patch->write(shown_);
    return true;
}

// Whether a paint goes to the window, rather than to a picture of it such as a grab.
bool ShapeControl::paintsTheWindow() const {
    const QPaintDevice* target = redirected(nullptr);
    QBackingStore* store = window()->backingStore();
    return !target || !store || target == store->paintDevice();
}

void ShapeControl::paintEvent(QPaintEvent* event) {
    if (paintsTheWindow()) {
        ++paints_;
        paintedAt_ = geometry();
    }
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

// Drawn over the window's pixels as a paint of the window would, and counted as one. A small
// figure drawn whole also keeps what it was drawn over, so that it blinks in place next.
bool ShapeControl::drawOver(QImage& canvas, QPoint at, const QRect& area) {
    const bool whole = area == rect();
    const bool kept = whole && width() * height() <= kKeptFigurePixels;
    const QRect onCanvas(at, area.size());
    QImage under = kept ? canvas.copy(onCanvas) : QImage();
    if (figureVisible_ && !rect().isEmpty() && !drawFigureOver(canvas, at, area)) {
        return false;
    }
    ++paints_;
    paintedAt_ = whole ? geometry() : QRect();
    if (kept) {
        under_ = std::move(under);
        shown_ = figureVisible_ ? canvas.copy(onCanvas) : QImage();
        underPaints_ = paints_;
    }
    return true;
}

bool ShapeControl::drawFigureOver(QImage& canvas, QPoint at, const QRect& area) {
    if (solidBox()) {
        // Row by row: the pen's colour on the edges, the fill's between them.
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        const QRgb pen = penColor_.rgb();
        const QRgb fill = fillColor_.rgb();
        const int fillFrom = std::max(inner.left(), area.left());
        const int fillTo = std::min(inner.right(), area.right());
        const PixelRows rows(canvas);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* out = rows[at.y() + y - area.top()] + at.x();  // at the area's left column
            std::fill_n(out, area.width(), pen);
            if (y >= inner.top() && y <= inner.bottom() && fillFrom <= fillTo) {
                std::fill_n(out + (fillFrom - area.left()), fillTo - fillFrom + 1, fill);
            }
        }
        return true;
    }
    if (width() * height() <= kKeptFigurePixels) {
        return drawOpaqueOver(canvas, at, keptFigure(), area);
    }
    const QImage piece = figurePiece(area);
    return !piece.isNull() && drawOpaqueOver(canvas, at, piece, piece.rect());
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
