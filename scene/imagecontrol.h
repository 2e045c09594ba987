#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

// An image with its own picture surface, shown with the colour of its bottom-left pixel
// see-through, so the craft's white background lets the scene show.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The surface takes the control's size the first time anything is drawn into it, so the
    // control must have its final size by then.
    void draw(const QImage& picture);

    // Null until something is drawn.
    QImage surface() const;
    QRgb transparentColor() const { return transparent_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRgb transparent_ = qRgb(255, 255, 255);
    // The surface as it is shown: its pixels of the transparent colour cleared, the rest
    // opaque. Every cleared pixel had exactly that colour, so the surface itself need not be
    // kept beside it.
    QImage shown_;
};
