#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QVector>
#include <array>

// A one-line label that sizes itself to its text, for the speed read-out that changes on
// almost every tick. It places each character's glyph at its advance, as a plain text-out
// does, so a new text costs no shaping and no layout: a QLabel spent most of a tick there.
// A character its face lacks (a regional decimal separator, say) is taken from the face the
// toolkit falls back to, as any other label would show it.
//
// On screen it keeps the label as last drawn and redraws in it only the columns that a new
// text changes (usually the last digit or two), then copies the pixels: blending a glyph's
// coverage costs far more than copying its pixels.
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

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
        // How far left and right of where it is placed its ink may reach, in pixels.
        qreal reachLeft = 0;
        qreal reachRight = 0;
        bool known = false;  // read from the face
    };
    // A character's glyph where the text places it, and the columns its ink may reach.
    struct Placed {
        QChar c;
        int face = 0;
        quint32 index = 0;
        QPointF at;
        int inkLeft = 0;
        int inkRight = 0;  // one past
    };
    const QRawFont& ownFace() const;
    const Glyph& glyph(QChar c) const;
    Glyph readGlyph(QChar c) const;
    Glyph fallbackGlyph(QChar c) const;
    qreal textWidth() const;
    void resetFaces();

    int ascent() const;
    void place(const QString& text, QVector<Placed>& placed) const;
    void drawGlyphs(QPainter& painter, const QVector<Placed>& placed, int left, int right) const;
    bool canKeep(const QPainter& painter) const;
    void redrawKept(QImage::Format format, const QColor& ground, const QColor& ink);

    // The label's own face first, once read, then those found for characters it lacks.
    mutable QList<QRawFont> faces_;
    mutable std::array<Glyph, 128> asciiGlyphs_;
    mutable QHash<QChar, Glyph> glyphs_;  // the others
    mutable int ascent_ = -1;

    // The label as last drawn on screen, for the text and colours it was drawn with.
    QImage kept_;
    QVector<Placed> keptGlyphs_;
    QVector<Placed> placing_;  // the new text's glyphs, kept only for its allocation
    QColor keptGround_;
    QColor keptInk_;
};
