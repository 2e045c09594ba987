/*
 * Clears the picture's background once, when it is set, so painting only blends the stored image.
 */
#include "scene/ghostcraft.h"

#include <QPainter>

GhostCraft::GhostCraft(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Ghost"));
}

void GhostCraft::setPicture(const QImage& picture) {
    shown_ = picture.convertToFormat(QImage::Format_ARGB32);
    if (!shown_.isNull()) {
        // Read before the loop clears this very pixel; only exact matches go, near shades stay.
        const QRgb background = shown_.pixel(0, shown_.height() - 1);
        for (int y = 0; y < shown_.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x) {
                if (row[x] == background) {
                    row[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }
    // A null picture shrinks the ghost to 0 by 0.
    resize(shown_.size());
    update();
}

void GhostCraft::setTop(int top) {
    if (top != y()) {
        move(x(), top);
    }
}

void GhostCraft::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Scales each pixel's own alpha: opaque ones cover 35 %, cleared ones stay invisible.
    painter.setOpacity(kStrength);
    painter.drawImage(0, 0, shown_);
}
