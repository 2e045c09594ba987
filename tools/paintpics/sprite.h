#pragma once

#include <optional>
#include <vector>

#include "image.h"
#include "raster.h"

namespace paintpics {

// One piece of a drawing: a filled outline or a one-pixel stroke.
struct Part {
    enum class Kind { Fill, Stroke };

    Kind kind = Kind::Fill;
    Polygon shape;   // Fill
    Point from, to;  // Stroke
    Rgb colour;
    // Parts of one group form one object: the black outline runs only around the object,
    // and inside it a part in front shows the seam colour where it meets one behind.
    int group = 0;
    std::optional<Rgb> seam;
    bool outlined = true;
    std::optional<Rgb> edge;  // outline colour of this part, when not the sprite's own
};

Part fill(Polygon shape, Rgb colour, int group, std::optional<Rgb> seam = std::nullopt);
Part stroke(Point from, Point to, Rgb colour, int group);

// Parts are drawn in order, each in front of the earlier ones. A part pixel becomes part of
// the outline when one of its four neighbours is background or belongs to another object
// behind it, so every edge is exactly one pixel wide and on the side of the front part.
class Sprite {
public:
    void add(Part part) { parts_.push_back(std::move(part)); }
    void add(const std::vector<Part>& parts);

    RgbImage render(int width, int height, Rgb background, Rgb outline = kBlack) const;

private:
    std::vector<Part> parts_;
};

std::vector<Part> transformed(const std::vector<Part>& parts, Point pivot, double cosA, double sinA,
                              double dx, double dy);

// Copies every pixel of top that is not the key colour onto base, top's corner at x, y.
void overlay(RgbImage& base, const RgbImage& top, int x, int y, Rgb key);

}  // namespace paintpics
