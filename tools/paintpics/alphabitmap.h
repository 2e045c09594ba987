#pragma once

#include <string>

#include <QImage>

namespace paintpics {

// The picture as a 32-bit Windows bitmap that keeps its alpha channel: a version 4 header
// with colour masks, straight (not premultiplied) blue, green, red and alpha bytes, rows
// from the bottom. Qt's own bitmap writer stores 24 bits and drops the alpha, but its reader
// takes this form back with the alpha; a bitmap decodes without the PNG and zlib libraries.
std::string encodeAlphaBitmap(const QImage& image);

}  // namespace paintpics
