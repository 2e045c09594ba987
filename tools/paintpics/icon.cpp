#include "icon.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace paintpics {
namespace {

// The sixteen colours every 16-colour bitmap reader knows, in their usual order.
const std::vector<Rgb>& standardColours() {
    static const std::vector<Rgb> colours{
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return colours;
}

// One letter per pixel, each naming one of the sixteen colours.
constexpr std::string_view kKey = ".MGONPTsgRLYBFAW";

// Hand-placed pixels: at this size a drawn outline would blur into mush.
constexpr std::array<std::string_view, 32> kPixels{{
    "..............g..........g......", ".......g..s.........R...........",
    "..W........s.gssg...g...........", ".............ssss...........W...",
    ".......s..Wsssssssssgg..g.......", "......sssWWssssssssssggggg......",
    ".......s.WWsBNNssNNBsgg.g.......", ".........WWssNNssNNssgg.........",
    ".........WWsssNssNsssgg.........", ".........WWssssssssssgg.........",
    "..........Wssssssssssg.......g..", "...s.......sssggggsss...........",
    "...........gggggggggg...........", ".......sWWssssssssssssggg.......",
    "......s.WWssssssssssssgg.g......", "......s.WWssssssssssssgg.g......",
    ".g...s..gggggggggggggggg..g..s..", ".....s..WWssssssssssssgg..g.....",
    "....s..g.gggggggggggggg.g..g....", "....s.g......gggggg......g.g....",
    "YYYs........gggggggg........g...", "YYYsYY.....................YgYYY",
    "YssssYOOYYYYYYYYYYYYYYYYYYYssssY", "YOOOOYYYYYYYYYYYYYYYYYYYYYYOOOOY",
    "YYYYYYYYYOOOOOOOOOOOOOOYYYYYYYYY", "YYYYYYYYYYYOOOOOOOOOOYYYYYYYYYYY",
    "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY", "YYYOOOYYYYYYYYYYYYYYYYYYYYYYYYYY",
    "YYOOYYOYYYYYYYYYYYYYYYYOOOOYYYYY", "YYYOOOYYYYYYYYYYYYYYYOOYYYYOYYYY",
    "YYYYYYYYYYYYYYYYYYYYYYYOOOOYYYYY", "YYYYYYYYYYYYOOYYYYYYYYYYYYYYYYYY",
}};

}  // namespace

IndexedImage paintIcon() {
    IndexedImage image(32, 32, standardColours(), 0);
    for (int y = 0; y < 32; ++y) {
        if (kPixels[y].size() != 32) {
            throw std::logic_error("icon row of the wrong width");
        }
        for (int x = 0; x < 32; ++x) {
            const auto i = kKey.find(kPixels[y][x]);
            if (i == std::string_view::npos) {
                throw std::logic_error("icon pixel of no known colour");
            }
            image.at(x, y) = std::uint8_t(i);
        }
    }
    return image;
}

IndexedImage scaledUp(const IndexedImage& image, int factor) {
    IndexedImage out(image.width * factor, image.height * factor, image.palette, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.at(x, y) = image.at(x / factor, y / factor);
        }
    }
    return out;
}

}  // namespace paintpics
