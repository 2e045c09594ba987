#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The fuel gauge: a half dial whose needle and figure follow the value's percentage.
class NeedleGauge : public QWidget {
    Q_OBJECT

public:
    explicit NeedleGauge(QWidget* parent = nullptr);

    // The range, 0 to 100 until set; the value is clamped into the new range.
    void setRange(int minimum, int maximum);

    // Clamped to the range.
    void setValue(int value);
    int value() const { return value_; }
    int percentage() const;

    void setDialColor(QColor color);
    void setForeColor(QColor color);
    void setBackColor(QColor color);
    QColor dialColor() const { return dial_; }

    // What the control shows, rebuilt when it is next used after the percentage, a colour, the
    // font or the size changed; the fuel burns every tick, but the face changes once every
    // twenty units.
    const QImage& face() const;
    int renderCount() const { return renderCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void invalidate();
    void render();
    void setColor(QColor& slot, QColor color);
    const QImage& sharpFace(qreal scale) const;
    void invertFigure(QImage& face) const;
    QSize deviceSize(qreal scale) const;
    QString figureText() const;
    QPoint figurePlace(const QString& text) const;

    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
    QColor dial_{Qt::yellow};
    QColor fore_{0, 0, 128};
    QColor back_;
    QImage face_;
    // The face at the last scale other than 1 it was drawn at, dropped with every change.
    mutable QImage sharp_;
    mutable qreal sharpScale_ = 0;
    bool stale_ = true;
    int renderCount_ = 0;
};
