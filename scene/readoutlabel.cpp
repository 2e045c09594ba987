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
    lines_.reset();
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

// Each character's glyph is looked up in the faces once: the read-out uses a dozen of them.
const ReadoutLabel::Glyph& ReadoutLabel::glyph(QChar c) const {
    auto found = glyphs_.constFind(c);
    if (found != glyphs_.constEnd()) {
        return *found;
    }
    Glyph g;
    const QRawFont& own = ownFace();
    if (own.supportsCharacter(c)) {
        g.index = own.glyphIndexesForString(QString(c)).value(0);
        g.advance = own.advancesForGlyphIndexes(QList<quint32>{g.index}).value(0).x();
    } else {
        g = fallbackGlyph(c);
    }
    return *glyphs_.insert(c, g);
}

// The font's metrics are asked for on every new speed, and a QFontMetrics looks its engine up
// afresh each time; they change only with the font.
const ReadoutLabel::Lines& ReadoutLabel::lines() const {
    if (!lines_) {
        const QFontMetrics metrics = fontMetrics();
        lines_ = Lines{metrics.height(), metrics.ascent()};
    }
    return *lines_;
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
                 lines().height + m.top() + m.bottom());
}

// The glyphs at their advances from the left of the contents, one run for each stretch of
// characters from the same face, over the background the label fills itself.
void ReadoutLabel::paintEvent(QPaintEvent*) {
    const qreal baseline = contentsRect().top() + lines().ascent;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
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
    qreal x = contentsRect().left();
    for (QChar c : text()) {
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

void ReadoutLabel::setReadout(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    if (size() != sizeHint()) {
        fitToText();
    }
    update();
}
