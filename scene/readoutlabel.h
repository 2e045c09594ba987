#pragma once

#include <QHash>
#include <QLabel>
#include <QRawFont>

#include <array>
#include <bitset>
#include <optional>

#include "scene/inkcells.h"
#include "scene/windowpatch.h"

class QPainter;

// A one-line label that sizes itself to its text, for the speed read-out that changes on
// almost every tick. It places each character's glyph at its advance, as a plain text-out
// does, so a new text costs no shaping and no layout: a QLabel spent most of a tick there.
// A character its face lacks (a regional decimal separator, say) is taken from the face the
// toolkit falls back to, as any other label would show it.
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

    // Shows a new read-out, fitted to its width. A text as wide as the last goes straight
    // onto the window where that shows what a repaint would.
    void setReadout(const QString& text);
    // Fixed to its text's size: a fixed label asks its panel for no new layout on every text.
    void fitToText() { setFixedSize(sizeHint()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyph {
        int face = 0;  // in faces_
        quint32 index = 0;
        qreal advance = 0;
    };
    struct Lines {
        int height;
        int ascent;
    };
    const Lines& lines() const;
    const QRawFont& ownFace() const;
    const Glyph& glyph(QChar c) const;
    Glyph fallbackGlyph(QChar c) const;
    qreal textWidth() const;
    void resetFaces();
    QList<InkCells::Glyph> placedGlyphs() const;
    bool solidBackground() const;
    bool copiesGlyphs(const QPainter& painter) const;
    bool composeText(int baseline);
    bool patched(const WindowPatch& patch);

    mutable std::optional<Lines> lines_;
    // The label's own face first, once read, then those found for characters it lacks.
    mutable QList<QRawFont> faces_;
    mutable QHash<QChar, Glyph> glyphs_;
    // The read-out's own characters, found without hashing: a new speed looks up every one.
    static constexpr int kLatinGlyphs = 256;
    mutable std::array<Glyph, kLatinGlyphs> latinGlyphs_{};
    mutable std::bitset<kLatinGlyphs> latinKnown_;
    // The text as last put together from kept glyphs, and where it goes in the label; while
    // composed_ is false the text is drawn glyph by glyph.
    InkCells cells_;
    QString composedText_;
    int composedLeft_ = 0;  // where the text starts
    QImage composedImage_;
    QPoint composedAt_;
    bool composed_ = false;
    // The contents as last patched, with where the text and which background they had.
    QImage patchPixels_;
    QPoint patchTextAt_;
    QRgb patchBack_ = 0;
};
