#include "scene/inkcells.h"

#include "scene/pixelrows.h"

#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The glyph drawn alone at a fraction of a pixel, on a plain background.
QImage drawnOn(QRgb back, QRgb pen, QSize size, const QRawFont& face, quint32 index,
               QPointF origin) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(back);
    QPainter painter(&canvas);
    painter.setPen(QColor::fromRgba(pen));
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes({index});
    run.setPositions({origin});
    painter.drawGlyphRun(QPointF(0, 0), run);
    return canvas;
}

// The smallest rectangle holding every pixel the glyph touched.
QRect touchedArea(const QImage& canvas, QRgb back, const QImage& second, QRgb secondBack) {
    int left = canvas.width();
    int right = -1;
    int top = canvas.height();
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != back || other[x] != secondBack) {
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

void InkCells::clear() {
    cells_.clear();
    keptKeys_.clear();
    keptCells_.clear();
    drawn_.clear();
    drawnImage_ = 0;
    changed_.reset();
}

bool InkCells::setLook(QRgb pen, QRgb back, int height, int baseline) {
    back = back | 0xff000000u;  // drawn on an opaque surface
    if (pen == pen_ && back == back_ && height == height_ && baseline == baseline_) {
        return false;
    }
    clear();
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
    const QSize size(std::max(width, 1), std::max(height_, 1));
    const QPointF origin(-left + key.fraction, baseline_);
    const QImage canvas = drawnOn(back_, pen_, size, face, key.index, origin);
    // A pixel the glyph touches so faintly that it keeps the background's colour still takes
    // a blend where another glyph lies; drawn on a second background far from the first, it
    // shows.
    const QRgb secondBack = back_ ^ 0x00ffffffu;
    const QImage second = drawnOn(secondBack, pen_, size, face, key.index, origin);
    Cell made;
    const QRect ink = touchedArea(canvas, back_, second, secondBack);
    if (!ink.isEmpty()) {
        made.ink = canvas.copy(ink);
        made.offset = ink.topLeft() + QPoint(left, 0);
        made.touched.resize(qsizetype(ink.width()) * ink.height());
        char* mark = made.touched.data();
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
            for (int x = ink.left(); x <= ink.right(); ++x) {
                *mark++ = line[x] != back_ || other[x] != secondBack;
            }
        }
    }
    return *cells_.insert(key, made);
}

// Finds the cells of `glyphs` into keptCells_, made where missing. A glyph with the key it had
// in the text last composed is not looked up again.
void InkCells::keepCellsOf(const QList<QRawFont>& faces, const QList<Glyph>& glyphs) {
    const auto keyOf = [](const Glyph& g) { return Key{g.face, g.index, g.x - std::floor(g.x)}; };
    const qsizetype before = cells_.size();
    keptKeys_.resize(glyphs.size());
    keptCells_.resize(glyphs.size(), nullptr);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Key key = keyOf(glyphs[i]);
        if (keptCells_[i] == nullptr || !(keptKeys_[i] == key)) {
            keptKeys_[i] = key;
            keptCells_[i] = &cell(faces[key.face], key);
        }
    }
    if (cells_.size() != before) {
        // Making a cell may have moved those found before it.
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            keptCells_[i] = &*cells_.constFind(keptKeys_[i]);
        }
    }
}

namespace {

using Placed = InkCells::Placed;

// QRect::intersects() is a call into the library; a read-out checks dozens of pairs a tick.
bool meet(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

bool touchesAt(const Placed& p, QPoint at) {
    const QPoint in = at - p.area.topLeft();
    return p.touched->at(qsizetype(in.y()) * p.area.width() + in.x()) != 0;
}

// Whether two glyphs whose boxes meet touch a pixel in common.
bool touchInCommon(const Placed& a, const Placed& b) {
    const QRect common = a.area & b.area;
    for (int y = common.top(); y <= common.bottom(); ++y) {
        for (int x = common.left(); x <= common.right(); ++x) {
            if (touchesAt(a, {x, y}) && touchesAt(b, {x, y})) {
                return true;
            }
        }
    }
    return false;
}

void copyInto(QImage& out, QPoint at, const Placed& p) {
    const QPoint to = p.area.topLeft() - at;
    const PixelRows into(out);
    const PixelRows<const QImage> ink(*p.ink);
    for (int y = 0; y < p.area.height(); ++y) {
        QRgb* row = into[to.y() + y] + to.x();
        const QRgb* from = ink[y];
        if (!p.shared) {
            std::memcpy(row, from, sizeof(QRgb) * static_cast<std::size_t>(p.area.width()));
            continue;
        }
        const char* mark = p.touched->constData() + qsizetype(y) * p.area.width();
        for (int x = 0; x < p.area.width(); ++x) {
            if (mark[x]) {
                row[x] = from[x];
            }
        }
    }
}

}  // namespace

// The text's glyphs that have ink, where their pixels go; false when two touch a pixel in
// common.
bool InkCells::place(const QList<Glyph>& glyphs, PlacedList& placed, QRect& whole) const {
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Cell& c = *keptCells_[i];
        if (c.ink.isNull()) {
            continue;
        }
        const int column = static_cast<int>(std::floor(glyphs[i].x));
        Placed next{&c.ink, &c.touched, QRect(c.offset + QPoint(column, 0), c.ink.size()), i};
        for (Placed& p : placed) {
            if (meet(p.area, next.area)) {
                if (touchInCommon(p, next)) {
                    return false;
                }
                p.shared = next.shared = true;
            }
        }
        whole |= next.area;
        placed.append(next);
    }
    return true;
}

// The columns, in the image, of the glyphs that differ from those last drawn into it, old and
// new; nothing when the image must be drawn afresh.
std::optional<QRect> InkCells::redrawnColumns(const PlacedList& placed, const QRect& whole,
                                              const QImage& out) const {
    if (drawnImage_ == 0 || out.cacheKey() != drawnImage_ || whole != drawnWhole_) {
        return std::nullopt;
    }
    QRect columns;
    const qsizetype count = std::max<qsizetype>(placed.size(), drawn_.size());
    for (qsizetype i = 0; i < count; ++i) {
        const bool isNew = i < placed.size();
        const bool wasDrawn = i < drawn_.size();
        if (isNew && wasDrawn && drawnAs(placed[i]) == drawn_[i]) {
            continue;
        }
        if (isNew) {
            columns |= placed[i].area;
        }
        if (wasDrawn) {
            columns |= drawn_[i].area;
        }
    }
    if (columns.isEmpty()) {
        return QRect();
    }
    return QRect(columns.left(), whole.top(), columns.width(), whole.height())
        .translated(-whole.topLeft());
}

InkCells::Drawn InkCells::drawnAs(const Placed& p) const {
    return Drawn{keptKeys_[p.glyph], p.area, p.shared};
}

bool InkCells::compose(const QList<QRawFont>& faces, const QList<Glyph>& glyphs, QImage& out,
                       QPoint& at) {
    keepCellsOf(faces, glyphs);
    PlacedList placed;
    QRect whole;
    if (!place(glyphs, placed, whole)) {
        drawnImage_ = 0;
        changed_.reset();
        return false;
    }
    changed_ = redrawnColumns(placed, whole, out);
    at = whole.topLeft();
    if (!changed_) {
        if (out.size() != whole.size() || out.format() != QImage::Format_RGB32) {
            out = QImage(whole.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        }
        out.fill(back_);
        for (const Placed& p : placed) {
            copyInto(out, at, p);
        }
    } else if (!changed_->isEmpty()) {
        // Those columns are cleared and every glyph reaching into them copied again: a glyph
        // that did not change puts back the very pixels it had there.
        const PixelRows rows(out);
        for (int y = changed_->top(); y <= changed_->bottom(); ++y) {
            std::fill_n(rows[y] + changed_->left(), changed_->width(), back_);
        }
        const QRect inText = changed_->translated(at);
        for (const Placed& p : placed) {
            if (p.area.left() <= inText.right() && inText.left() <= p.area.right()) {
                copyInto(out, at, p);
            }
        }
    }
    drawn_.clear();
    for (const Placed& p : placed) {
        drawn_.append(drawnAs(p));
    }
    drawnWhole_ = whole;
    drawnImage_ = out.cacheKey();
    return true;
}
