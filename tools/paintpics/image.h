/*
 * Holds the colour type and the two picture types that the painters fill: one stores a colour per
 * pixel, the other a palette index. Both keep their pixels in one row-by-row vector sized by the
 * constructor, so width and height must not be changed afterwards.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace paintpics {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Levels outside 0..255 are clamped rather than wrapped: grey(300) is white and grey(-5) black.
inline Rgb grey(int level) {
    const auto v = static_cast<std::uint8_t>(level < 0 ? 0 : level > 255 ? 255 : level);
    return {v, v, v};
}

// A true-colour picture, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    RgbImage(int w, int h, Rgb fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked: the caller must keep x and y inside, or use set(), which ignores points outside.
    // In a picture 10 wide, (3, 2) is element 23.
    Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void set(int x, int y, Rgb c) {
        if (contains(x, y)) {
            at(x, y) = c;
        }
    }
};

// A palettised picture, rows from the top; every index must exist in the palette.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels;

    // With the default fill every pixel starts as index 0, so the palette needs at least one
    // entry. Eight-bit indices reach no further than entry 255.
    IndexedImage(int w, int h, std::vector<Rgb> pal, std::uint8_t fill = 0)
        : width(w), height(h), palette(std::move(pal)), pixels(std::size_t(w) * h, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void set(int x, int y, std::uint8_t i) {
        if (contains(x, y)) {
            at(x, y) = i;
        }
    }
};

}  // namespace paintpics
