#pragma once

#include <QSlider>

// The thrust slider. Its groove fills from the bottom up to the thumb, so that more fill
// always means more thrust, whichever end of the range stands for it; the ticks and the
// thumb are the style's own.
class ThrustSlider : public QSlider {
    Q_OBJECT
public:
    explicit ThrustSlider(QWidget* parent = nullptr);

    // The channel the fill runs in, and the part of it that is filled, in widget coordinates.
    QRect channel() const;
    QRect filled() const;

    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect handleRect() const;
};
