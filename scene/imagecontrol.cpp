#include "scene/imagecontrol.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::draw(const QImage& picture) {
    if (surface_.isNull()) {
        surface_ = QImage(size(), QImage::Format_RGB32);
        if (surface_.isNull()) {
            return;
        }
        surface_.fill(qRgb(255, 255, 255));
    }
    {
        QPainter painter(&surface_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }

    transparent_ = surface_.pixel(0, surface_.height() - 1);
    masked_ = QPixmap::fromImage(surface_);
    // MaskInColor hides exactly the pixels equal to the colour; a near-white pixel stays.
    masked_.setMask(masked_.createMaskFromColor(QColor::fromRgb(transparent_), Qt::MaskInColor));
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (masked_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, masked_);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
