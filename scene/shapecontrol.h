#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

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
    void rebuild();
    void updateOpacity();
    bool solidBox() const;

    Kind kind_;
    Pen pen_ = Pen::Solid;
    QColor penColor_ = Qt::black;
    Fill fill_ = Fill::Solid;
    QColor fillColor_ = Qt::white;
    bool figureVisible_ = true;
    // Transparent wherever the figure leaves the pixels below alone; none for a solid box,
    // which is filled straight onto the window, nor before the figure is first painted.
    QImage figure_;
};
