#pragma once

#include <QWidget>

// A captionless container: a raised bevel outside, a lowered one inside, button face within.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
