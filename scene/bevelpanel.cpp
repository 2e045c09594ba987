#include "scene/bevelpanel.h"

#include <QPainter>

namespace {

// One bevel ring inset from the edge: the top-left colour owns the top row and the left
// column up to the far corners, the bottom-right colour owns the rest, corners included.
void drawBevel(QPainter& painter, QRect ring, QColor topLeft, QColor bottomRight) {
    if (ring.width() <= 0 || ring.height() <= 0) {
        return;
    }
    painter.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, topLeft);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height() - 1, topLeft);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    painter.fillRect(rect(), colours.color(QPalette::Button));
    drawBevel(painter, rect(), light, dark);
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), dark, light);
}
