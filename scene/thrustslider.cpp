/*
 * Paints a vertical slider whose groove is a narrow channel, coloured from its bottom up to the
 * thumb. The style supplies the groove and thumb rectangles, the channel and its fill are derived
 * from them, and the style's ticks and thumb are painted last, over the fill.
 */
#include "scene/thrustslider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace {

constexpr int kChannelWidth = 6;
const QColor kThrust(255, 112, 0);
const QColor kThrustDisabled(205, 170, 140);  // the same level, washed out

}  // namespace

ThrustSlider::ThrustSlider(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

QRect ThrustSlider::handleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect ThrustSlider::channel() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    QRect r(0, groove.top(), kChannelWidth, groove.height());
    // QRect::center() rounds down on an even width, hence the + 1: a groove over x 0 to 19 has its
    // centre at 9, so the channel covers 7 to 12.
    r.moveLeft(groove.center().x() - kChannelWidth / 2 + 1);
    return r;
}

QRect ThrustSlider::filled() const {
    QRect inside = channel().adjusted(1, 1, -1, -1);
    // The top stops one past the last row, so a thumb centred below the channel's inside gives a
    // height of zero and no fill.
    inside.setTop(std::min(handleRect().center().y(), inside.bottom() + 1));
    return inside;
}

QColor ThrustSlider::fillColor() const {
    return isEnabled() ? kThrust : kThrustDisabled;
}

void ThrustSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& p = palette();
    const QRect c = channel();
    // A sunken channel: dark above and left, light below and right.
    painter.fillRect(c, p.color(QPalette::Base));
    painter.fillRect(c.left(), c.top(), c.width(), 1, p.color(QPalette::Dark));
    painter.fillRect(c.left(), c.top(), 1, c.height(), p.color(QPalette::Dark));
    painter.fillRect(c.left(), c.bottom(), c.width(), 1, p.color(QPalette::Light));
    painter.fillRect(c.right(), c.top(), 1, c.height(), p.color(QPalette::Light));
    painter.fillRect(filled(), fillColor());

    QStyleOptionSlider option;
    initStyleOption(&option);
    // The groove is left out, or the style would draw its own over the channel.
    option.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
