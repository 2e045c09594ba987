#pragma once

#include <QImage>
#include <QRgb>

#include <type_traits>

// The rows of a 32-bit image, reached by arithmetic. QImage::scanLine() checks whether the
// image is shared on every call, which in a patch of a few dozen short rows costs about as
// much as copying them; here the check is made once, by bits().
template <typename Image>
class PixelRows {
public:
    using Pixel = std::conditional_t<std::is_const_v<Image>, const QRgb, QRgb>;

    explicit PixelRows(Image& image)
        : first_(reinterpret_cast<Byte*>(image.bits())), stride_(image.bytesPerLine()) {}

    Pixel* operator[](int y) const {
        return reinterpret_cast<Pixel*>(first_ + qsizetype(y) * stride_);
    }

private:
    using Byte = std::conditional_t<std::is_const_v<Image>, const uchar, uchar>;
    Byte* first_;
    qsizetype stride_;
};

template <typename Image>
PixelRows(Image&) -> PixelRows<Image>;
