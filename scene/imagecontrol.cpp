#include "scene/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// What a see-through pixel holds as shown: no colour and no cover.
constexpr QRgb kSeeThrough = 0;

// Every pixel of a 32-bit image, whose rows hold no padding, as one run.
std::pair<QRgb*, QRgb*> pixels(QImage& image) {
    auto* first = reinterpret_cast<QRgb*>(image.bits());
    return {first, first + image.sizeInBytes() / sizeof(QRgb)};
}

}  // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QImage ImageControl::surface() const {
    if (shown_.isNull()) {
        return {};
    }
    QImage surface = shown_.copy();
    // The shown pixels are opaque, so as premultiplied ARGB they are already RGB32's.
    surface.reinterpretAsFormat(QImage::Format_RGB32);
    const auto [first, last] = pixels(surface);
    std::replace(first, last, kSeeThrough, transparent_);
    return surface;
}

void ImageControl::draw(const QImage& picture) {
    QImage surface = this->surface();
    if (surface.isNull()) {
        surface = QImage(size(), QImage::Format_RGB32);
        if (surface.isNull()) {
            return;
        }
        surface.fill(qRgb(255, 255, 255));
    }
    {
        // A painter's engine stays with the image it drew on for as long as that lives, 2 KB a
        // control: this one draws on a second image over the same pixels, gone after the block.
        QImage canvas(surface.bits(), surface.width(), surface.height(), surface.bytesPerLine(),
                      surface.format());
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }

    transparent_ = surface.pixel(0, surface.height() - 1);
    surface.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the very colour is see-through; a near-white pixel stays.
    const auto [first, last] = pixels(surface);
    std::replace(first, last, transparent_, kSeeThrough);
    shown_ = std::move(surface);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
