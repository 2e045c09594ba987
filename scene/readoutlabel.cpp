#include "scene/readoutlabel.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), raw_(QRawFont::fromFont(font())) {}

const ReadoutLabel::Glyph& ReadoutLabel::glyph(QChar c) const {
    auto found = glyphs_.find(c);
    if (found == glyphs_.end()) {
        Glyph g;
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(c));
        if (!indexes.isEmpty()) {
            g.index = indexes.first();
            g.advance = raw_.advancesForGlyphIndexes(QList<quint32>{g.index}).value(0).x();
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
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(shown.size());
    positions.reserve(shown.size());
    const QRect area = contentsRect();
    qreal x = area.left();
    const qreal baseline = area.top() + fontMetrics().ascent();
    for (QChar c : shown) {
        const Glyph& g = glyph(c);
        indexes << g.index;
        positions << QPointF(x, baseline);
        x += g.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawGlyphRun(QPointF(0, 0), run);
}

void ReadoutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        raw_ = QRawFont::fromFont(font());
        glyphs_.clear();
    }
    QLabel::changeEvent(event);
}
