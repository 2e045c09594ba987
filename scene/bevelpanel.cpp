/*
 * Paints a panel in the palette's button colour, edged by two nested one-pixel rings that use the
 * same light and dark colours in swapped places.
 */
#include "scene/bevelpanel.h"

#include <QPainter>

void drawBevelRing(QPainter& painter, QRect ring, QColor topLeft, QColor bottomRight) {
    if (ring.width() <= 0 || ring.height() <= 0) {
        return;
    }
    painter.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, topLeft);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height() - 1, topLeft);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
}

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background first, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    painter.fillRect(rect(), colours.color(QPalette::Button));
    drawBevelRing(painter, rect(), light, dark);
    // A panel at most two pixels wide or high leaves this ring empty, and drawBevelRing skips it.
    drawBevelRing(painter, rect().adjusted(1, 1, -1, -1), dark, light);
}
