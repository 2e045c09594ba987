#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

#include "scene/stackpatch.h"

// An image with its own picture surface, shown with the colour of its bottom-left pixel
// see-through, so the craft's white background lets the scene show.
class ImageControl : public QWidget, public PatchLayer {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The surface takes the control's size the first time anything is drawn into it, so the
    // control must have its final size by then.
    void draw(const QImage& picture);

    // Null until something is drawn.
    QImage surface() const;
    QRgb transparentColor() const { return transparent_; }
    // Whether any pixel it shows lies in `area`, in its own coordinates: the see-through ones
    // leave what is under them alone.
    bool showsAnyIn(const QRect& area) const;

    bool drawOver(QImage& canvas, QPoint at, const QRect& area) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void findRuns();

    QRgb transparent_ = qRgb(255, 255, 255);
    // The surface as it is shown: its pixels of the transparent colour cleared, the rest
    // opaque. Every cleared pixel had exactly that colour, so the surface itself need not be
    // kept beside it.
    QImage shown_;
    // The runs of shown pixels along each row, for drawing the picture over others a run at a
    // time rather than testing every pixel, as the craft moves over the Moon. Row y's runs are
    // runs_[rowStart_[y]] up to rowStart_[y + 1], each a first column and one past its last.
    std::vector<std::uint32_t> rowStart_;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> runs_;
};
