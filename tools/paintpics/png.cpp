/*
 * Builds a palettised PNG wholly in memory: the signature, then IHDR, PLTE, one IDAT and IEND, in
 * that order. encodePngIndexed packs the pixels into rows, zlibStored wraps the rows in an
 * uncompressed zlib stream, and putChunk frames each piece with its length and checksum. A depth,
 * palette or pixel index that does not fit throws std::invalid_argument, so the caller gets a
 * whole file or none.
 */
#include "png.h"

#include <algorithm>
#include <stdexcept>

#include "checksum.h"

namespace paintpics {
namespace {

// The length counts the data alone, but the CRC also covers the four type letters, so typeStart is
// taken after the length is written.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBe32(out, std::uint32_t(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBe32(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

Bytes zlibStored(const Bytes& raw) {
    constexpr std::size_t kMaxBlock = 65535;
    Bytes out{0x78, 0x01};  // deflate, 32 KiB window, no dictionary; 0x7801 % 31 == 0
    std::size_t pos = 0;
    // The test comes last so that empty input still gets its one final block. 70000 bytes make a
    // block of 65535 and a last one of 4465.
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00
        putLe16(out, std::uint32_t(len));
        // A stored block repeats its length as a one's complement: 4465 is 0x1171, followed by
        // 0xee8e.
        putLe16(out, std::uint32_t(~len & 0xffffu));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(pos),
                   raw.begin() + std::ptrdiff_t(pos + len));
        pos += len;
    } while (pos < raw.size());
    putBe32(out, adler32(raw.data(), raw.size()));
    return out;
}

}  // namespace

Bytes encodePngIndexed(const IndexedImage& image, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("PNG palettes are written with 4 or 8 bits per pixel");
    }
    if (image.palette.empty() || image.palette.size() > (1u << bitsPerPixel)) {
        throw std::invalid_argument("palette does not fit the pixel depth");
    }
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

    Bytes header;
    putBe32(header, std::uint32_t(image.width));
    putBe32(header, std::uint32_t(image.height));
    header.push_back(std::uint8_t(bitsPerPixel));
    header.push_back(3);  // palette
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering (every row uses filter 0)
    header.push_back(0);  // not interlaced
    putChunk(out, "IHDR", header);

    Bytes palette;
    for (const Rgb& c : image.palette) {
        palette.push_back(c.r);
        palette.push_back(c.g);
        palette.push_back(c.b);
    }
    putChunk(out, "PLTE", palette);

    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t i = image.at(x, y);
            if (i >= image.palette.size()) {
                throw std::invalid_argument("pixel index outside the palette");
            }
            if (bitsPerPixel == 8) {
                raw.push_back(i);
            } else if (x % 2 == 0) {
                // The left pixel of a pair takes the high nibble and starts a new byte: indices 3,
                // 10, 5 become 0x3a, 0x50. The palette check keeps i below 16 here, so neither
                // nibble spills into the other.
                raw.push_back(std::uint8_t(i << 4));
            } else {
                raw.back() |= i;
            }
        }
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace paintpics
