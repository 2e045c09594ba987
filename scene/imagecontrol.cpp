#include "scene/imagecontrol.h"

#include "scene/pixelrows.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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
    findRuns();
    update();
}

void ImageControl::findRuns() {
    rowStart_.clear();
    runs_.clear();
    for (int y = 0; y < shown_.height(); ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const auto* line = reinterpret_cast<const QRgb*>(shown_.constScanLine(y));
        for (int x = 0; x < shown_.width();) {
            if (line[x] == kSeeThrough) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < shown_.width() && line[x] != kSeeThrough) {
                ++x;
            }
            runs_.emplace_back(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(x));
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool ImageControl::showsAnyIn(const QRect& area) const {
    const QRect piece = area & shown_.rect();
    for (int y = piece.top(); y <= piece.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown_.constScanLine(y));
        for (int x = piece.left(); x <= piece.right(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return true;
            }
        }
    }
    return false;
}

bool ImageControl::drawOver(QImage& canvas, QPoint at, const QRect& area) {
    const QRect piece = area & shown_.rect();
    at += piece.topLeft() - area.topLeft();
    const int left = piece.left();
    const int end = left + piece.width();
    const PixelRows<const QImage> from(shown_);
    const PixelRows into(canvas);
    for (int row = 0; row < piece.height(); ++row) {
        const int y = piece.top() + row;
        const QRgb* in = from[y];
        QRgb* out = into[at.y() + row] + at.x() - left;
        for (std::uint32_t r = rowStart_[std::size_t(y)]; r < rowStart_[std::size_t(y) + 1]; ++r) {
            const int first = std::max<int>(runs_[r].first, left);
            const int last = std::min<int>(runs_[r].second, end);
            if (first < last) {
                std::copy(in + first, in + last, out + first);
            }
        }
    }
    return true;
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
