#include "scene/needlegauge.h"

#include "scene/figure.h"
#include "scene/needletip.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

NeedleGauge::NeedleGauge(QWidget* parent)
    : QWidget(parent), back_(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

int NeedleGauge::percentage() const {
    return (value_ - minimum_) * 100 / (maximum_ - minimum_);
}

void NeedleGauge::setRange(int minimum, int maximum) {
    // An empty or upside-down range would leave no percentage to show.
    maximum = std::max(maximum, minimum + 1);
    const int before = percentage();
    minimum_ = minimum;
    maximum_ = maximum;
    value_ = std::clamp(value_, minimum_, maximum_);
    if (percentage() != before) {
        invalidate();
    }
}

void NeedleGauge::setValue(int value) {
    const int before = percentage();
    value_ = std::clamp(value, minimum_, maximum_);
    if (percentage() != before) {
        invalidate();
        QAccessibleValueChangeEvent changed(this, percentage());
        QAccessible::updateAccessibility(&changed);
    }
}

void NeedleGauge::setDialColor(QColor color) {
    setColor(dial_, color);
}
void NeedleGauge::setForeColor(QColor color) {
    setColor(fore_, color);
}
void NeedleGauge::setBackColor(QColor color) {
    setColor(back_, color);
}

void NeedleGauge::setColor(QColor& slot, QColor color) {
    if (slot == color) {
        return;
    }
    slot = color;
    invalidate();
}

void NeedleGauge::invalidate() {
    stale_ = true;
    update();
}

// Built when it is next used rather than at every change: several changes between two paints
// cost one build, and the figure's font is not read before the gauge is first painted. It is
// built for the size the gauge has then.
const QImage& NeedleGauge::face() const {
    if (stale_ || face_.size() != size().expandedTo(QSize(1, 1))) {
        const_cast<NeedleGauge*>(this)->render();
    }
    return face_;
}

void NeedleGauge::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        invalidate();
    }
}

void NeedleGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, face());
}

void NeedleGauge::render() {
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    face_ = QImage(w, h, QImage::Format_RGB32);
    face_.fill(back_);

    // The dial is the top half of the ellipse in the box w × (2h - 1): its flat side is the
    // bottom row and its centre the pixel (w div 2, h - 1).
    FigureRows dial = ellipseRows(w, 2 * h - 1);
    dial.resize(static_cast<std::size_t>(h));
    FigureStyle style;
    style.pen = fore_.rgb();
    style.fill = dial_.rgb();
    paintFigure(face_, QPoint(0, 0), dial, style);

    QPainter painter(&face_);
    const int pct = percentage();
    if (pct != 0) {
        painter.setPen(QPen(fore_, 0));
        painter.drawLine(QPoint(w / 2, h - 1), gaugeNeedleTip(w, h, pct));
    }

    // Inverting rather than painting keeps the figure readable over dial, needle and outline.
    QFont font = this->font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QString text = QString::number(pct) + QLatin1Char('%');
    const int x = (w + 1 - metrics.horizontalAdvance(text)) / 2;
    const int y = (h + 1 - metrics.height()) / 2;
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();

    ++renderCount_;
    stale_ = false;
}
