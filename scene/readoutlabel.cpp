#include "scene/readoutlabel.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

// The face is read when the text is first measured or drawn, not when the label is made, so
// that the window can be shown before any font is read.
ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ReadoutLabel::resetFaces() {
    faces_.clear();
    glyphs_.clear();
    asciiGlyphs_.fill(Glyph());
    ascent_ = -1;
    // What is kept was drawn in the old face.
    kept_ = QImage();
    keptGlyphs_.clear();
}

const QRawFont& ReadoutLabel::ownFace() const {
    if (faces_.isEmpty()) {
        faces_ << QRawFont::fromFont(font());
    }
    return faces_.first();
}

// Once per character the face lacks: the toolkit's own layout finds the face it falls back
// to, and the glyph is then drawn from that face like any other.
ReadoutLabel::Glyph ReadoutLabel::fallbackGlyph(QChar c) const {
    QTextLayout layout(QString(c), font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().isEmpty()) {
            continue;
        }
        Glyph g;
        g.index = run.glyphIndexes().first();
        g.face = int(faces_.indexOf(run.rawFont()));
        if (g.face < 0) {
            g.face = int(faces_.size());
            faces_ << run.rawFont();
        }
        g.advance = faces_[g.face].advancesForGlyphIndexes(QList<quint32>{g.index}).value(0).x();
        return g;
    }
    return Glyph();
}

ReadoutLabel::Glyph ReadoutLabel::readGlyph(QChar c) const {
    Glyph g;
    const QRawFont& own = ownFace();
    if (own.supportsCharacter(c)) {
        g.index = own.glyphIndexesForString(QString(c)).value(0);
        g.advance = own.advancesForGlyphIndexes(QList<quint32>{g.index}).value(0).x();
    } else {
        g = fallbackGlyph(c);
    }
    // Its ink's box, and a pixel more for the rounding of where it is placed.
    const QRectF ink = faces_[g.face].boundingRect(g.index);
    const qreal margin = 1;
    g.reachLeft = -ink.left() + margin;
    g.reachRight = ink.right() + margin;
    g.known = true;
    return g;
}

// The read-out's characters are mostly ASCII: those are found by their code, not hashed.
const ReadoutLabel::Glyph& ReadoutLabel::glyph(QChar c) const {
    if (c.unicode() < asciiGlyphs_.size()) {
        Glyph& g = asciiGlyphs_[c.unicode()];
        if (!g.known) {
            g = readGlyph(c);
        }
        return g;
    }
    auto found = glyphs_.find(c);
    if (found == glyphs_.end()) {
        found = glyphs_.insert(c, readGlyph(c));
    }
    return *found;
}

qreal ReadoutLabel::textWidth() const {
    qreal width = 0;
    for (QChar c : text()) {
        width += glyph(c).advance;
    }
    return width;
}

QSize ReadoutLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return QSize(static_cast<int>(std::ceil(textWidth())) + m.left() + m.right(),
                 fontMetrics().height() + m.top() + m.bottom());
}

int ReadoutLabel::ascent() const {
    if (ascent_ < 0) {
        ascent_ = fontMetrics().ascent();
    }
    return ascent_;
}

void ReadoutLabel::place(const QString& text, QVector<Placed>& placed) const {
    const QRect area = contentsRect();
    placed.clear();
    QPointF at(area.left(), area.top() + ascent());
    for (QChar c : text) {
        const Glyph& g = glyph(c);
        placed.push_back({c, g.face, g.index, at, int(std::floor(at.x() - g.reachLeft)),
                          int(std::ceil(at.x() + g.reachRight))});
        at.rx() += g.advance;
    }
}

// Draws the glyphs whose ink may reach the columns from left to right (one past), one run
// for each stretch of them from the same face.
void ReadoutLabel::drawGlyphs(QPainter& painter, const QVector<Placed>& placed, int left,
                              int right) const {
    QList<quint32> indexes;
    QList<QPointF> positions;
    int face = 0;
    auto flush = [&] {
        if (!indexes.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(faces_[face]);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
            indexes.clear();
            positions.clear();
        }
    };
    for (const Placed& p : placed) {
        if (p.inkRight <= left || p.inkLeft >= right) {
            continue;
        }
        if (p.face != face) {
            flush();
            face = p.face;
        }
        indexes << p.index;
        positions << p.at;
    }
    flush();
}

// The label can be kept as plain pixels where it paints itself whole on a plain colour, into
// an image at one pixel a pixel (the window's backing store, or a picture of it).
bool ReadoutLabel::canKeep(const QPainter& painter) const {
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (!autoFillBackground() || device == nullptr || device->devType() != QInternal::Image ||
        device->devicePixelRatioF() != 1.0 || !painter.worldTransform().isIdentity()) {
        return false;
    }
    const QBrush& ground = palette().brush(backgroundRole());
    return ground.style() == Qt::SolidPattern && ground.color().alpha() == 255 &&
           static_cast<const QImage*>(device)->format() != QImage::Format_Invalid;
}

// Brings the kept pixels to the label's text: only the columns where the glyphs differ from
// those last drawn are filled and drawn again; the glyphs around them are where they were.
void ReadoutLabel::redrawKept(QImage::Format format, const QColor& ground, const QColor& ink) {
    QVector<Placed>& now = placing_;
    place(text(), now);
    int left = 0;
    int right = width();
    if (kept_.size() != size() || kept_.format() != format || ground != keptGround_ ||
        ink != keptInk_) {
        kept_ = QImage(size(), format);
    } else {
        auto same = [](const Placed& a, const Placed& b) { return a.c == b.c && a.at == b.at; };
        qsizetype first = 0;
        while (first < now.size() && first < keptGlyphs_.size() &&
               same(now[first], keptGlyphs_[first])) {
            ++first;
        }
        qsizetype endNow = now.size();
        qsizetype endKept = keptGlyphs_.size();
        while (endNow > first && endKept > first &&
               same(now[endNow - 1], keptGlyphs_[endKept - 1])) {
            --endNow;
            --endKept;
        }
        if (first == endNow && first == endKept) {
            return;
        }
        left = right;
        right = 0;
        auto reach = [&](const QVector<Placed>& glyphs, qsizetype end) {
            for (qsizetype i = first; i < end; ++i) {
                left = std::min(left, glyphs[i].inkLeft);
                right = std::max(right, glyphs[i].inkRight);
            }
        };
        reach(now, endNow);
        reach(keptGlyphs_, endKept);
        left = std::max(left, 0);
        right = std::min(right, width());
    }
    keptGlyphs_.swap(now);
    keptGround_ = ground;
    keptInk_ = ink;
    if (left >= right) {
        return;
    }
    const QRect changed(left, 0, right - left, height());
    QPainter painter(&kept_);
    painter.fillRect(changed, ground);
    painter.setClipRect(changed);
    painter.setPen(ink);
    drawGlyphs(painter, keptGlyphs_, left, right);
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    if (!canKeep(painter)) {
        painter.setPen(ink);
        QVector<Placed> placed;
        place(text(), placed);
        drawGlyphs(painter, placed, INT_MIN, INT_MAX);
        return;
    }
    const auto* device = static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    redrawKept(device->format(), palette().color(backgroundRole()), ink);
    // The kept pixels are opaque: copied as they are, not blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), kept_, event->rect());
}

void ReadoutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        resetFaces();
    }
    QLabel::changeEvent(event);
}
