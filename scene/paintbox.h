#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

#include "scene/figure.h"

class QPainter;

// A see-through drawing area: the scene paints itself through the handler, and the altitude
// column keeps the trail of dots the flight draws on it.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using PaintHandler = std::function<void(QPainter&)>;

    // The colour starts as the window colour the box inherits from its parent.
    explicit PaintBox(QWidget* parent = nullptr);

    // A different colour repaints the whole box and wipes the trail, as a repaint of the
    // column would; the same colour changes nothing.
    void setColor(QColor color);
    // The same, for a paint handler whose painting of the whole box hides the colour: no
    // repaint is asked for it.
    void setColorUnseen(QColor color);
    QColor color() const { return color_; }

    void setPaintHandler(PaintHandler handler);
    // While the handler paints: the part of the box being repainted, in its own coordinates.
    const QRegion& paintRegion() const { return paintRegion_; }

    // The ellipse in the box left..right-1 × top..bottom-1, black outline, filled with the
    // box's current colour, added to the trail; repainted only where that changed a pixel.
    void drawEllipse(int left, int top, int right, int bottom);
    void wipeTrail();
    // The dots drawn so far, on a layer of the box's size, see-through where there is none.
    QImage trail() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The layer, widened to hold the columns left..right-1 too. A hidden widget gets its
    // resize event only when shown, so the layer follows the height whenever it is drawn on
    // rather than on resizeEvent.
    QImage& layer(int left, int right);

    QColor color_;
    PaintHandler handler_;
    QRegion paintRegion_;
    // Premultiplied ARGB, transparent where no dot was drawn; null until the first dot. Its
    // column 0 is the box's column stripLeft_.
    QImage trail_;
    int stripLeft_ = 0;
    // The last dot drawn on the layer as it now stands: a new layer has none.
    QRect lastDot_;
    QRgb lastDotFill_ = 0;
    struct {
        QSize size;
        FigureRows rows;
    } dotRows_;
};
