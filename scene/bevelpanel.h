#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

// One bevel ring, one pixel wide, along the edge of `ring`: the top-left colour owns the top
// row and the left column up to the far corners, the bottom-right colour owns the rest,
// corners included.
void drawBevelRing(QPainter& painter, QRect ring, QColor topLeft, QColor bottomRight);

// A captionless container: a raised bevel outside, a lowered one inside, button face within.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
