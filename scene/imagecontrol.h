#pragma once

#include <QImage>
#include <QPixmap>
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

    const QImage& surface() const { return surface_; }
    QRgb transparentColor() const { return transparent_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage surface_;
    QRgb transparent_ = qRgb(255, 255, 255);
    QPixmap masked_;  // the surface with its transparent colour masked out
};
