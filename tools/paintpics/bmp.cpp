/*
 * Builds uncompressed Windows bitmaps in memory, either 24-bit or with a palette of 4 or 8 bits a
 * pixel. Both encoders write the headers first, then any palette, then the rows from the bottom
 * up, each padded to the stride. The sizes in the headers are computed before any pixel is
 * written, so the rows must come out at exactly that stride.
 */
#include "bmp.h"

#include <stdexcept>

namespace paintpics {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 dots per inch, the density the game's layout is drawn for.
constexpr std::uint32_t kPixelsPerMetre = 3780;

// Rounds a row up to whole 32-bit words, as the format requires: 5 pixels at 24 bits are 120 bits,
// giving 16 bytes, of which 15 hold pixels.
std::uint32_t rowStride(int width, int bitsPerPixel) {
    return ((std::uint32_t(width) * bitsPerPixel + 31) / 32) * 4;
}

void putHeaders(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t colours) {
    // Pixels start after the 4-byte palette entries: 16 colours give 14 + 40 + 64 = 118.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
    const std::uint32_t imageSize = rowStride(width, bitsPerPixel) * std::uint32_t(height);
    out.push_back('B');
    out.push_back('M');
    putLe32(out, offset + imageSize);
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, kInfoHeaderSize);
    putLe32(out, std::uint32_t(width));
    putLe32(out, std::uint32_t(height));  // positive: bottom-up
    putLe16(out, 1);
    putLe16(out, std::uint32_t(bitsPerPixel));
    putLe32(out, 0);  // BI_RGB
    putLe32(out, imageSize);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, kPixelsPerMetre);
    putLe32(out, colours);
    putLe32(out, colours);
}

// Counts from the row's own start, because the headers before it need not end on a multiple of
// four.
void padRow(Bytes& out, std::size_t rowStart, std::uint32_t stride) {
    while (out.size() - rowStart < stride) {
        out.push_back(0);
    }
}

}  // namespace

Bytes encodeBmp24(const RgbImage& image) {
    Bytes out;
    putHeaders(out, image.width, image.height, 24, 0);
    const std::uint32_t stride = rowStride(image.width, 24);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        padRow(out, rowStart, stride);
    }
    return out;
}

Bytes encodeBmpIndexed(const IndexedImage& image, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("BMP palettes are written with 4 or 8 bits per pixel");
    }
    if (image.palette.empty() || image.palette.size() > (1u << bitsPerPixel)) {
        throw std::invalid_argument("palette does not fit the pixel depth");
    }
    Bytes out;
    putHeaders(out, image.width, image.height, bitsPerPixel, std::uint32_t(image.palette.size()));
    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    const std::uint32_t stride = rowStride(image.width, bitsPerPixel);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t i = image.at(x, y);
            // Checked before packing: a 4-bit palette has at most 16 entries, so an accepted index
            // fits its half byte.
            if (i >= image.palette.size()) {
                throw std::invalid_argument("pixel index outside the palette");
            }
            if (bitsPerPixel == 8) {
                out.push_back(i);
            } else if (x % 2 == 0) {
                out.push_back(std::uint8_t(i << 4));
            } else {
                // The left pixel of a pair takes the high half: indices 3 and 10 make 0x3A. An odd
                // width leaves the last low half zero.
                out.back() |= i;
            }
        }
        padRow(out, rowStart, stride);
    }
    return out;
}

}  // namespace paintpics
