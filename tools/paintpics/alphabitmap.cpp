#include "alphabitmap.h"

#include <cstdint>
#include <stdexcept>

#include "qtimage.h"

namespace paintpics {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 108;  // BITMAPV4HEADER
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kDotsPerMetre = 3780;  // 96 dots per inch
constexpr std::uint32_t kSrgb = 0x73524742;    // 'sRGB', as the header stores it

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

}  // namespace

std::string encodeAlphaBitmap(const QImage& image) {
    if (image.isNull() || image.width() > 32768 || image.height() > 32768) {
        throw std::invalid_argument("an alpha bitmap is 1 to 32768 pixels wide and high");
    }
    const QImage argb = converted(image, QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(argb.width());
    const auto height = static_cast<std::uint32_t>(argb.height());
    const std::uint32_t pixelBytes = width * height * 4;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    put32(out, offset + pixelBytes);
    put32(out, 0);  // reserved
    put32(out, offset);

    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, height);  // positive: the rows are stored from the bottom
    put16(out, 1);       // planes
    put16(out, 32);      // bits a pixel
    put32(out, kBitFields);
    put32(out, pixelBytes);
    put32(out, kDotsPerMetre);
    put32(out, kDotsPerMetre);
    put32(out, 0);           // colours used: no palette
    put32(out, 0);           // important colours
    put32(out, 0x00ff0000);  // red mask
    put32(out, 0x0000ff00);  // green mask
    put32(out, 0x000000ff);  // blue mask
    put32(out, 0xff000000);  // alpha mask
    put32(out, kSrgb);
    out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB

    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            put32(out, line[x]);  // 0xAARRGGBB, little-endian: blue, green, red, alpha
        }
    }
    return out;
}

}  // namespace paintpics
