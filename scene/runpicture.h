#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;

// A picture kept for painting again and again, in pieces. One with a palette of opaque
// colours is kept as the runs of one colour along each of its rows: the Moon is 290 × 450
// pixels but some 5,400 runs, a seventh of its palette bytes, and a tick's repaint reads only
// the runs of the rows it redraws. Any other picture is kept as it is.
class RunPicture {
public:
    RunPicture() = default;
    explicit RunPicture(const QImage& picture);

    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }

    // Draws the part of the picture at `at` that lies in `area` (the painter's coordinates),
    // pixel for pixel as painter.drawImage(at, picture) would.
    void draw(QPainter& painter, QPoint at, const QRegion& area) const;

    // The picture as it was given.
    QImage toImage() const;

private:
    bool keptAsRuns() const { return !rowStart_.empty(); }
    void fill(QImage& target, QPoint at, const QRect& area) const;

    QSize size_;
    QImage asGiven_;  // when the picture is not kept as runs
    QList<QRgb> colours_;
    std::vector<std::uint32_t> rowStart_;  // each row's first run in ends_, and one past the last
    std::vector<std::uint16_t> ends_;      // where each run stops, one past its last column
    std::vector<std::uint8_t> indexes_;    // each run's colour in the palette
};
