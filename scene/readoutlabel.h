#pragma once

#include <QHash>
#include <QLabel>
#include <QList>
#include <QRawFont>

#include <optional>

// A one-line label that sizes itself to its text, for the speed read-out that changes on
// almost every tick. It places each character's glyph at its advance, as a plain text-out
// does, so a new text costs no shaping and no layout: a QLabel spent most of a tick there.
// A character its face lacks (a regional decimal separator, say) is taken from the face the
// toolkit falls back to, as any other label would show it. It is a label for what screen
// readers make of it; being always fitted to its text, it has no alignment or layout to keep.
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

    // Shows a new read-out, fitted to its width.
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

    mutable std::optional<Lines> lines_;
    // The label's own face first, once read, then those found for characters it lacks.
    mutable QList<QRawFont> faces_;
    mutable QHash<QChar, Glyph> glyphs_;
};
