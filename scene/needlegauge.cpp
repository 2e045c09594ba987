#include "scene/needlegauge.h"

#include "scene/figure.h"
#include "scene/needletip.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Nearer 1 than this, the device's pixels are the face's.
constexpr qreal kSameScale = 1e-6;

}  // namespace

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
    sharp_ = QImage();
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

// Drawn at 1:1 the face is the pixel figure; on a denser device, or scaled, each device pixel
// is drawn for itself rather than a face pixel grown into a block.
void NeedleGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QTransform& device = painter.deviceTransform();
    const qreal scale = std::hypot(device.m11(), device.m12());
    if (std::abs(scale - 1) < kSameScale) {
        painter.drawImage(0, 0, face());
    } else {
        painter.drawImage(QPointF(0, 0), sharpFace(scale));
    }
}

// The same face drawn as lines and curves, `scale` device pixels to a pixel: the dial's outline
// and the needle a pixel wide, on the same centres as the pixel figure's.
const QImage& NeedleGauge::sharpFace(qreal scale) const {
    if (!sharp_.isNull() && sharp_.size() == deviceSize(scale) && sharpScale_ == scale) {
        return sharp_;
    }
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    QImage face(deviceSize(scale), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(scale);
    face.fill(back_);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.setPen(QPen(fore_, 1));
    painter.setBrush(dial_);
    painter.drawEllipse(QRectF(0.5, 0.5, w - 1, 2 * h - 2));
    const int pct = percentage();
    if (pct != 0) {
        const QPointF half(0.5, 0.5);
        painter.drawLine(QPointF(w / 2, h - 1) + half, QPointF(gaugeNeedleTip(w, h, pct)) + half);
    }
    painter.end();
    invertFigure(face);
    sharp_ = face;
    sharpScale_ = scale;
    return sharp_;
}

// Inverted where the figure covers it, and by as much as it covers each device pixel.
void NeedleGauge::invertFigure(QImage& face) const {
    QImage figure(face.size(), QImage::Format_ARGB32_Premultiplied);
    figure.setDevicePixelRatio(face.devicePixelRatio());
    figure.fill(Qt::transparent);
    const QString text = figureText();
    const QPoint at = figurePlace(text);
    QPainter cover(&figure);
    cover.setFont(font());
    cover.setPen(Qt::white);
    cover.drawText(at, text);
    cover.end();

    QImage inverted = face;
    inverted.invertPixels();
    QPainter cut(&inverted);
    cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cut.drawImage(QPointF(0, 0), figure);
    cut.end();
    QPainter over(&face);
    over.drawImage(QPointF(0, 0), inverted);
}

QSize NeedleGauge::deviceSize(qreal scale) const {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    return {int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))};
}

QString NeedleGauge::figureText() const {
    return QString::number(percentage()) + QLatin1Char('%');
}

// Centred as the pixel figure is, on its baseline, in the face's pixels.
QPoint NeedleGauge::figurePlace(const QString& text) const {
    QFont font = this->font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const int x = (std::max(width(), 1) + 1 - metrics.horizontalAdvance(text)) / 2;
    const int y = (std::max(height(), 1) + 1 - metrics.height()) / 2;
    return {x, y + metrics.ascent()};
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
    const QString text = figureText();
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawText(figurePlace(text), text);
    painter.end();

    ++renderCount_;
    stale_ = false;
}
