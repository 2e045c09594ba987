#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

class QPainter;

// Draws the part of `picture` at `at` that lies in `area` (the painter's coordinates), as
// painter.drawImage(at, picture) would. A picture kept with a palette of opaque colours is
// turned into plain pixels only for the rectangles asked for, which the painter then copies
// as they are: its general path would look each pixel up and blend it, several times the work
// for the small pieces a tick repaints.
void drawPicturePart(QPainter& painter, QPoint at, const QImage& picture, const QRegion& area);
