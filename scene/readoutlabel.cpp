#include "scene/readoutlabel.h"

#include "scene/pixelrows.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <cstring>

// The face is read when the text is first measured or drawn, not when the label is made, so
// that the window can be shown before any font is read.
ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ReadoutLabel::resetFaces() {
    lines_.reset();
    faces_.clear();
    glyphs_.clear();
    latinKnown_.reset();
    cells_.clear();
    composedText_.clear();
    composed_ = false;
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
    const char16_t code = c.unicode();
    const bool latin = code < kLatinGlyphs;
    if (latin && latinKnown_[code]) {
        return latinGlyphs_[code];
    }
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
    if (!latin) {
        return *found;
    }
    latinGlyphs_[code] = *found;
    latinKnown_.set(code);
    return latinGlyphs_[code];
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

QList<InkCells::Glyph> ReadoutLabel::placedGlyphs() const {
    QList<InkCells::Glyph> placed;
    placed.reserve(text().size());
    qreal x = contentsRect().left();
    for (QChar c : text()) {
        const Glyph& g = glyph(c);
        placed.append({g.face, g.index, x});
        x += g.advance;
    }
    return placed;
}

bool ReadoutLabel::solidBackground() const {
    const QBrush& back = palette().brush(backgroundRole());
    return autoFillBackground() && back.style() == Qt::SolidPattern && back.isOpaque();
}

// Kept glyphs are copied only where a copy shows what drawing them would: on the label's own
// solid background, at whole pixels of the window. A scaled window draws them afresh.
bool ReadoutLabel::copiesGlyphs(const QPainter& painter) const {
    return solidBackground() && painter.deviceTransform().type() <= QTransform::TxTranslate &&
           painter.device()->devicePixelRatio() == 1.0;
}

// The text put together from kept glyphs, unless two of them overlap.
bool ReadoutLabel::composeText(int baseline) {
    const int left = contentsRect().left();
    if (cells_.setLook(palette().color(foregroundRole()).rgba(),
                       palette().color(backgroundRole()).rgba(), height(), baseline) ||
        composedText_ != text() || composedLeft_ != left) {
        composedText_ = text();
        composedLeft_ = left;
        composed_ = cells_.compose(faces_, placedGlyphs(), composedImage_, composedAt_);
    }
    return composed_;
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    const int baseline = contentsRect().top() + lines().ascent;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (copiesGlyphs(painter) && composeText(baseline)) {
        painter.drawImage(composedAt_, composedImage_);
        return;
    }
    const QList<InkCells::Glyph> placed = placedGlyphs();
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
    for (const InkCells::Glyph& g : placed) {
        if (g.face != face) {
            flush();
            face = g.face;
        }
        indexes << g.index;
        positions << QPointF(g.x, baseline);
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
    const std::optional<WindowPatch> patch =
        solidBackground() ? WindowPatch::over(*this, contentsRect()) : std::nullopt;
    // The patch below shows the new text, so the label's own repaint is held back while the
    // text is set: the flag is the one the toolkit's update() looks at, and it is cleared at
    // once rather than through setUpdatesEnabled(), which would repaint the label after all.
    // The label has no children for the flag to reach.
    setAttribute(Qt::WA_UpdatesDisabled, bool(patch));
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    if (size() != sizeHint()) {
        fitToText();
        update();
    } else if (patch && !patched(*patch)) {
        update(contentsRect());
    }
}

// The label's contents as a repaint would draw them, put straight onto the window. Only what
// changed is sent: a new speed mostly differs from the last in a digit or two.
bool ReadoutLabel::patched(const WindowPatch& patch) {
    if (!composeText(contentsRect().top() + lines().ascent)) {
        return false;
    }
    const QPoint at = composedAt_ - contentsRect().topLeft();
    const QRgb back = palette().color(backgroundRole()).rgb();
    // Where the text was redrawn in place, only those columns of the contents change; the
    // window holds the rest already, as the last patch or a repaint of the last text left it.
    const std::optional<QRect>& redrawn = cells_.changedByLast();
    const bool inPlace = redrawn && patchPixels_.size() == patch.area().size() &&
                         at == patchTextAt_ && back == patchBack_;
    if (!inPlace) {
        if (patchPixels_.size() != patch.area().size()) {
            patchPixels_ = QImage(patch.area().size(), QImage::Format_RGB32);
        }
        patchPixels_.fill(back);
    }
    const QRect text = QRect(at, composedImage_.size()) & patchPixels_.rect();
    const QRect into = inPlace ? redrawn->translated(at) & text : text;
    const std::size_t rowBytes = std::size_t(into.width()) * sizeof(QRgb);
    const PixelRows rows(patchPixels_);
    const PixelRows<const QImage> ink(composedImage_);
    for (int y = into.top(); y <= into.bottom(); ++y) {
        std::memcpy(rows[y] + into.left(), ink[y - at.y()] + (into.left() - at.x()), rowBytes);
    }
    patchTextAt_ = at;
    patchBack_ = back;
    if (inPlace) {
        patch.writeChanged(patchPixels_, into);
    } else {
        patch.writeChanged(patchPixels_);
    }
    return true;
}
