#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The built-in picture :/pictures/<name>.bmp; throws std::runtime_error naming the picture
// when it is missing or unreadable.
QImage loadPicture(const QString& name);

// A built-in BMP file, decoded by Qt's own reader; a null image when it cannot be read.
QImage readBitmap(const QString& path);

// Draws the picture with its top-left corner at the painter's origin, exactly as drawImage
// does, in bands of rows. Qt's raster engine shares a blend of 96 rows or more out among
// pooled threads; a tall picture drawn whole on the first paint would start a thread for
// it alone, which leaves its heap arena and its stack, and the C library's thread start and
// exit code, resident for the whole game.
void drawPicture(QPainter& painter, const QImage& picture);
