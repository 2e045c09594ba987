#include "scene/palettedraw.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kStripBytes = 32 * 1024;
// Qt's raster engine shares a draw of 96 rows or more out among pooled threads; a thread
// started for the first paint alone would leave its stack and heap arena resident.
constexpr int kStripRowsMax = 64;

bool opaquePalette(const QImage& picture) {
    if (picture.format() != QImage::Format_Indexed8) {
        return false;
    }
    const QList<QRgb> colours = picture.colorTable();
    return !colours.isEmpty() &&
           std::all_of(colours.begin(), colours.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

}  // namespace

void drawPicturePart(QPainter& painter, QPoint at, const QImage& picture, const QRegion& area) {
    // Scaled, as in the scaled window, the pieces would each be sampled on their own.
    if (!opaquePalette(picture) || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawImage(at, picture);
        return;
    }
    const QRect whole(at, picture.size());
    for (const QRect& asked : area) {
        const QRect piece = asked & whole;
        if (piece.isEmpty()) {
            continue;
        }
        // In strips, so that a whole repaint needs no copy of the whole picture at once.
        const int rows = std::clamp(kStripBytes / (piece.width() * 4), 1, kStripRowsMax);
        for (int top = piece.top(); top <= piece.bottom(); top += rows) {
            const QRect strip(piece.left(), top, piece.width(),
                              std::min(rows, piece.bottom() + 1 - top));
            const QImage plain =
                picture.copy(strip.translated(-at)).convertToFormat(QImage::Format_RGB32);
            painter.drawImage(strip.topLeft(), plain);
        }
    }
}
