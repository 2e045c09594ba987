#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

// A colour none of the game's controls uses, laid under a control to see what it leaves alone.
inline constexpr QRgb kBelow = 0xffff00ff;

// The control's own painting over a plain kBelow background: no window background, no parent.
inline QImage renderOverBackground(QWidget& control) {
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(kBelow);
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

inline QRgb inverted(QRgb colour) {
    return qRgb(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour));
}
