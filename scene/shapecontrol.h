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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    Kind kind_;
    Pen pen_ = Pen::Solid;
    QColor penColor_ = Qt::black;
    Fill fill_ = Fill::Solid;
    QColor fillColor_ = Qt::white;
    QImage figure_;  // transparent wherever the figure leaves the pixels below alone
};
