#include "scene/inkcells.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The smallest rectangle holding every pixel that is not the background.
QRect inkedArea(const QImage& canvas, QRgb back) {
    int left = canvas.width();
    int right = -1;
    int top = canvas.height();
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != back) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

bool InkCells::setLook(QRgb pen, QRgb back, int height, int baseline) {
    back = back | 0xff000000u;  // drawn on an opaque surface
    if (pen == pen_ && back == back_ && height == height_ && baseline == baseline_) {
        return false;
    }
    cells_.clear();
    pen_ = pen;
    back_ = back;
    height_ = height;
    baseline_ = baseline;
    return true;
}

// The glyph is drawn by the toolkit at the same fraction of a pixel and on the same baseline
// as in the text, so its pixels are the ones it would draw there, shifted by whole columns.
const InkCells::Cell& InkCells::cell(const QRawFont& face, const Key& key) {
    auto found = cells_.constFind(key);
    if (found != cells_.constEnd()) {
        return *found;
    }
    const QRectF bounds = face.boundingRect(key.index);
    // Smoothing reaches a pixel past the outline; two more on each side spare any rounding.
    const int pad = 3;
    const int left = static_cast<int>(std::floor(bounds.left())) - pad;
    const int width = static_cast<int>(std::ceil(bounds.right())) + pad - left + 1;
    QImage canvas(std::max(width, 1), std::max(height_, 1), QImage::Format_RGB32);
    canvas.fill(back_);
    QPainter painter(&canvas);
    painter.setPen(QColor::fromRgba(pen_));
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes({key.index});
    run.setPositions({QPointF(-left + key.fraction, baseline_)});
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.end();
    Cell made;
    const QRect ink = inkedArea(canvas, back_);
    if (!ink.isEmpty()) {
        made.ink = canvas.copy(ink);
        made.offset = ink.topLeft() + QPoint(left, 0);
    }
    return *cells_.insert(key, made);
}

bool InkCells::compose(const QList<QRawFont>& faces, const QList<Glyph>& glyphs, QImage& out,
                       QPoint& at) {
    struct Placed {
        QImage ink;
        QRect area;
    };
    QList<Placed> placed;
    placed.reserve(glyphs.size());
    QRect whole;
    for (const Glyph& g : glyphs) {
        const qreal column = std::floor(g.x);
        const Key key{g.face, g.index, g.x - column};
        // Copied at once: a later insertion may move the kept cell.
        const Cell& c = cell(faces[g.face], key);
        if (c.ink.isNull()) {
            continue;
        }
        const QRect area(c.offset + QPoint(static_cast<int>(column), 0), c.ink.size());
        for (const Placed& p : placed) {
            if (p.area.intersects(area)) {
                return false;
            }
        }
        placed.append({c.ink, area});
        whole |= area;
    }
    if (out.size() != whole.size() || out.format() != QImage::Format_RGB32) {
        out = QImage(whole.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    }
    out.fill(back_);
    at = whole.topLeft();
    uchar* const bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (const Placed& p : placed) {
        const QPoint to = p.area.topLeft() - at;
        const uchar* from = p.ink.constBits();
        const qsizetype fromStride = p.ink.bytesPerLine();
        const std::size_t rowBytes = sizeof(QRgb) * static_cast<std::size_t>(p.area.width());
        uchar* row = bits + to.y() * stride + to.x() * qsizetype(sizeof(QRgb));
        for (int y = 0; y < p.area.height(); ++y, row += stride, from += fromStride) {
            std::memcpy(row, from, rowBytes);
        }
    }
    return true;
}
