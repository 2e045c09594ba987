#pragma once

#include <QImage>
#include <QString>

// The built-in picture :/pictures/<name>.bmp; throws std::runtime_error naming the picture
// when it is missing or unreadable.
QImage loadPicture(const QString& name);

// A built-in BMP file, decoded by Qt's own reader; a null image when it cannot be read.
QImage readBitmap(const QString& path);
