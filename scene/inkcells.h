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

#include <optional>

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
    // Where, in the image, the last compose() changed pixels of the one before it, when it
    // only redrew those: the glyphs' box and the image were the same. Nothing when it drew the
    // image afresh.
    const std::optional<QRect>& changedByLast() const { return changed_; }

    // A glyph of a text as it is being put together: its cell's pixels and where they go.
    struct Placed {
        const QImage* ink;
        const QByteArray* touched;
        QRect area;
        qsizetype glyph;      // in the text
        bool shared = false;  // its box meets another's: copied pixel by pixel
    };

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
    // A glyph of the text last put together, as far as its pixels go.
    struct Drawn {
        Key key;
        QRect area;
        bool shared;
        bool operator==(const Drawn& other) const {
            return key == other.key && area == other.area && shared == other.shared;
        }
    };
    using PlacedList = QVarLengthArray<Placed, 32>;

    struct Cell {
        QImage ink;     // null when the glyph leaves every pixel as it was
        QPoint offset;  // of the ink's top-left corner from the origin's column, at row 0
        // One byte a pixel of the ink, row by row: whether the glyph touches it at all.
        // Antialiased neighbours often share a column, but seldom a pixel.
        QByteArray touched;
    };

    const Cell& cell(const QRawFont& face, const Key& key);
    bool place(const QList<Glyph>& glyphs, PlacedList& placed, QRect& whole) const;
    std::optional<QRect> redrawnColumns(const PlacedList& placed, const QRect& whole,
                                        const QImage& out) const;
    Drawn drawnAs(const Placed& p) const;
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
    // The text last put together, and the image it went into as it was left: a new speed
    // mostly changes its last digit, and only the columns of the glyphs that changed need
    // drawing again.
    QVarLengthArray<Drawn, 32> drawn_;
    QRect drawnWhole_;
    qint64 drawnImage_ = 0;  // its cache key; 0 when there is none to build on
    std::optional<QRect> changed_;
};
