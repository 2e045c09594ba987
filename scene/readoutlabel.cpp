#include "scene/readoutlabel.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

// The face is read when the text is first measured or drawn, not when the label is made, so
// that the window can be shown before any font is read.
ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ReadoutLabel::resetFaces() {
    faces_.clear();
    glyphs_.clear();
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

const ReadoutLabel::Glyph& ReadoutLabel::glyph(QChar c) const {
    auto found = glyphs_.find(c);
    if (found == glyphs_.end()) {
        Glyph g;
        const QRawFont& own = ownFace();
        if (own.supportsCharacter(c)) {
            g.index = own.glyphIndexesForString(QString(c)).value(0);
            g.advance = own.advancesForGlyphIndexes(QList<quint32>{g.index}).value(0).x();
        } else {
            g = fallbackGlyph(c);
        }
        found = glyphs_.insert(c, g);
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

void ReadoutLabel::paintEvent(QPaintEvent*) {
    const QString shown = text();
    const QRect area = contentsRect();
    const qreal baseline = area.top() + fontMetrics().ascent();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // One run for each stretch of characters from the same face.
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
    qreal x = area.left();
    for (QChar c : shown) {
        const Glyph& g = glyph(c);
        if (g.face != face) {
            flush();
            face = g.face;
        }
        indexes << g.index;
        positions << QPointF(x, baseline);
        x += g.advance;
    }
    flush();
}

void ReadoutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        resetFaces();
    }
    QLabel::changeEvent(event);
}
