#pragma once

#include <QHash>
#include <QLabel>
#include <QRawFont>

// A one-line label that sizes itself to its text, for the speed read-out that changes on
// almost every tick. It places each character's glyph at its advance, as a plain text-out
// does, so a new text costs no shaping and no layout: a QLabel spent most of a tick there.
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
        quint32 index = 0;
        qreal advance = 0;
    };
    const Glyph& glyph(QChar c) const;
    qreal textWidth() const;

    QRawFont raw_;
    mutable QHash<QChar, Glyph> glyphs_;
};
