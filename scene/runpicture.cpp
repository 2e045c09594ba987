#include "scene/runpicture.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int kStripBytes = 32 * 1024;
// Qt's raster engine shares a draw of 96 rows or more out among pooled threads; a thread
// started for the first paint alone would leave its stack and heap arena resident.
constexpr int kStripRowsMax = 64;

bool opaquePalette(const QImage& picture) {
    if (picture.format() != QImage::Format_Indexed8 ||
        picture.width() > std::numeric_limits<std::uint16_t>::max()) {
        return false;
    }
    const QList<QRgb> colours = picture.colorTable();
    return !colours.isEmpty() &&
           std::all_of(colours.begin(), colours.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

// Where the run that starts at `x` stops. It is read eight pixels at a time while they are
// all its colour: the picture is read at start-up, and most of the Moon is long runs.
int runEnd(const uchar* row, int x, int width) {
    const uchar colour = row[x];
    const std::uint64_t eight = 0x0101010101010101ULL * colour;
    int end = x + 1;
    for (std::uint64_t word = 0; end + 8 <= width; end += 8) {
        std::memcpy(&word, row + end, sizeof word);
        if (word != eight) {
            break;
        }
    }
    while (end < width && row[end] == colour) {
        ++end;
    }
    return end;
}

}  // namespace

RunPicture::RunPicture(const QImage& picture) : size_(picture.size()) {
    if (!opaquePalette(picture)) {
        asGiven_ = picture;
        return;
    }
    colours_ = picture.colorTable();
    rowStart_.reserve(static_cast<std::size_t>(size_.height()) + 1);
    for (int y = 0; y < size_.height(); ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(ends_.size()));
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < size_.width();) {
            const int end = runEnd(row, x, size_.width());
            ends_.push_back(static_cast<std::uint16_t>(end));
            indexes_.push_back(row[x]);
            x = end;
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(ends_.size()));
    ends_.shrink_to_fit();
    indexes_.shrink_to_fit();
}

// The picture's pixels in `area`, put at `at`. An index beyond the palette reads as opaque
// black, as Qt's own conversion makes it.
void RunPicture::fill(QImage& target, QPoint at, const QRect& area) const {
    const int last = area.left() + area.width();
    for (int row = 0; row < area.height(); ++row) {
        const std::size_t y = static_cast<std::size_t>(area.top() + row);
        const auto first = ends_.begin() + rowStart_[y];
        const auto end = ends_.begin() + rowStart_[y + 1];
        auto run = std::upper_bound(first, end, static_cast<std::uint16_t>(area.left()));
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(at.y() + row)) + at.x();
        for (int x = area.left(); x < last; ++run) {
            const std::uint8_t index = indexes_[static_cast<std::size_t>(run - ends_.begin())];
            const QRgb colour = index < colours_.size() ? colours_[index] : qRgb(0, 0, 0);
            const int stop = std::min<int>(*run, last);
            out = std::fill_n(out, stop - x, colour);
            x = stop;
        }
    }
}

void RunPicture::draw(QPainter& painter, QPoint at, const QRegion& area) const {
    // Scaled, as in the scaled window, the pieces would each be sampled on their own.
    if (!keptAsRuns() || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawImage(at, toImage());
        return;
    }
    const QRect whole(at, size_);
    for (const QRect& asked : area) {
        const QRect piece = asked & whole;
        if (piece.isEmpty()) {
            continue;
        }
        // In strips, so that a whole repaint needs no copy of the whole picture at once.
        const int rows = std::clamp(kStripBytes / (piece.width() * 4), 1, kStripRowsMax);
        for (int top = piece.top(); top <= piece.bottom(); top += rows) {
            QImage strip(piece.width(), std::min(rows, piece.bottom() + 1 - top),
                         QImage::Format_RGB32);
            if (strip.isNull()) {
                return;
            }
            fill(strip, QPoint(0, 0), QRect(QPoint(piece.left(), top) - at, strip.size()));
            painter.drawImage(QPoint(piece.left(), top), strip);
        }
    }
}

QImage RunPicture::toImage() const {
    if (!keptAsRuns()) {
        return asGiven_;
    }
    QImage picture(size_, QImage::Format_Indexed8);
    if (picture.isNull()) {
        return picture;
    }
    picture.setColorTable(colours_);
    for (int y = 0; y < size_.height(); ++y) {
        uchar* out = picture.scanLine(y);
        int x = 0;
        for (auto run = rowStart_[static_cast<std::size_t>(y)];
             run < rowStart_[static_cast<std::size_t>(y) + 1]; ++run) {
            out = std::fill_n(out, ends_[run] - x, indexes_[run]);
            x = ends_[run];
        }
    }
    return picture;
}
