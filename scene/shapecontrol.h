#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "scene/stackpatch.h"

class QPainter;
class QRegion;

// A plain figure filling its box: the column, the zone and the craft's flame and light.
class ShapeControl : public QWidget, public PatchLayer {
    Q_OBJECT

public:
    enum class Kind { Rectangle, Ellipse, Circle };
    enum class Pen { Solid, Dotted, None };
    enum class Fill { Solid, None, BackwardDiagonal };

    explicit ShapeControl(Kind kind, QWidget* parent = nullptr);

    void setPen(Pen pen, QColor color);
    void setFill(Fill fill, QColor color);

    Kind kind() const { return kind_; }

    // Whether the figure is drawn. A light blinks by this rather than by showing and hiding
    // its widget: a widget shown under the mouse pointer makes Qt ask the X server where the
    // pointer is, a round trip that wakes the game twice more for every blink.
    void setFigureVisible(bool visible);
    bool figureVisible() const { return figureVisible_; }

    bool drawOver(QImage& canvas, QPoint at, const QRect& area) override;
    bool coversItsBox() const override { return figureVisible_ && solidBox(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void invalidate();
    bool blinkedInPlace();
    bool paintsTheWindow() const;
    void drawFigure(QPainter& painter, const QRegion& asked);
    bool drawFigureOver(QImage& canvas, QPoint at, const QRect& area);
    const QImage& keptFigure();
    QImage figurePiece(const QRect& piece) const;
    void updateOpacity();
    bool solidBox() const;

    Kind kind_;
    Pen pen_ = Pen::Solid;
    QColor penColor_ = Qt::black;
    Fill fill_ = Fill::Solid;
    QColor fillColor_ = Qt::white;
    bool figureVisible_ = true;
    // The flame (243 pixels) and the light move with the craft and repaint whole on most
    // ticks, so figures as small as theirs are kept rasterised. A bigger one, such as the
    // zone's 48 KB, is rasterised afresh for just the piece a paint asks, which is seldom. A
    // solid box needs no raster at all: it is filled straight onto the window.
    static constexpr int kKeptFigurePixels = 256;
    // Transparent wherever the figure leaves the pixels below alone; none while not painted
    // since the last change.
    QImage figure_;
    // For a blink in place: the count of paints, the box of the last, what the window held
    // under the figure when it was last shown by a blink, and that with the figure drawn on.
    // Any paint since that blink may have changed what lies under the figure.
    quint64 paints_ = 0;
    QRect paintedAt_;
    quint64 underPaints_ = ~quint64(0);
    QImage under_;
    QImage shown_;
};
