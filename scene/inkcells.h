#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QRgb>
#include <QVarLengthArray>

// Glyphs drawn once by the toolkit on a solid background and kept as the pixels their ink
// covers. A text whose glyphs' inks do not meet is then put together by copying those pixels,
// with exactly what the toolkit would have drawn there: a glyph's pixel depends only on the
// background under it and the ink's coverage. The read-out changes on most ticks, and blending
// its glyphs afresh cost more than the rest of the tick.
class InkCells {
public:
    InkCells() = default;
    // It keeps pointers into its own cells.
    InkCells(const InkCells&) = delete;
    InkCells& operator=(const InkCells&) = delete;

    struct Glyph {
        int face = 0;  // in the faces given to compose()
        quint32 index = 0;
        qreal x = 0;  // of its origin on the baseline
    };

    // The colours, the height and the baseline the glyphs are drawn with; any change drops
    // the kept glyphs and says so.
    bool setLook(QRgb pen, QRgb back, int height, int baseline);
    // Drops the kept glyphs, for new faces.
    void clear();

    // The glyphs on the background, cut to where their inks lie: the image's top-left corner
    // is at `at`. False, with the image untouched, when two glyphs touch the same pixel: the
    // toolkit blends the second over the first, which a copy cannot show.
    bool compose(const QList<QRawFont>& faces, const QList<Glyph>& glyphs, QImage& out, QPoint& at);

private:
    struct Key {
        int face;
        quint32 index;
        qreal fraction;  // of a pixel, right of the origin's column
        bool operator==(const Key& other) const {
            return face == other.face && index == other.index && fraction == other.fraction;
        }
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.face, key.index, key.fraction);
    }
    struct Cell {
        QImage ink;     // null when the glyph leaves every pixel as it was
        QPoint offset;  // of the ink's top-left corner from the origin's column, at row 0
        // One byte a pixel of the ink, row by row: whether the glyph touches it at all.
        // Antialiased neighbours often share a column, but seldom a pixel.
        QByteArray touched;
    };

    const Cell& cell(const QRawFont& face, const Key& key);
    void keepCellsOf(const QList<QRawFont>& faces, const QList<Glyph>& glyphs);

    QRgb pen_ = 0;
    QRgb back_ = 0;
    int height_ = 0;
    int baseline_ = 0;
    QHash<Key, Cell> cells_;
    // The cells of the text last composed, with their keys: a new speed shares most of its
    // glyphs with the last one, and finding a cell by its key costs more than the rest of
    // placing it. Pointers into cells_ hold while no cell is added.
    QVarLengthArray<Key, 32> keptKeys_;
    QVarLengthArray<const Cell*, 32> keptCells_;
};
