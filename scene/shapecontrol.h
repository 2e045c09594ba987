#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;
class QRegion;

// A plain figure filling its box: the column, the zone and the craft's flame and light.
class ShapeControl : public QWidget {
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void invalidate();
    void drawFigure(QPainter& painter, const QRegion& asked);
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
    // solid box needs no raster at all: it is filled by the painter.
    static constexpr int kKeptFigurePixels = 256;
    // Transparent wherever the figure leaves the pixels below alone; none while not painted
    // since the last change.
    QImage figure_;
};
