/*
 * Paints a drawing in two passes. Sprite::render first lets the parts, in order, claim pixels in
 * an owner map, then colours each claimed pixel by comparing its owner with those of its four
 * neighbours. Outlines and seams thus depend on the finished stacking, and a part that is later
 * covered leaves no trace of its edge.
 */
#include "sprite.h"

namespace paintpics {

Part fill(Polygon shape, Rgb colour, int group, std::optional<Rgb> seam) {
    Part p;
    p.kind = Part::Kind::Fill;
    p.shape = std::move(shape);
    p.colour = colour;
    p.group = group;
    p.seam = seam;
    return p;
}

Part stroke(Point from, Point to, Rgb colour, int group) {
    Part p;
    p.kind = Part::Kind::Stroke;
    p.from = from;
    p.to = to;
    p.colour = colour;
    p.group = group;
    // A stroke is one pixel wide, so an outline would replace all of its colour.
    p.outlined = false;
    return p;
}

void Sprite::add(const std::vector<Part>& parts) {
    parts_.insert(parts_.end(), parts.begin(), parts.end());
}

RgbImage Sprite::render(int width, int height, Rgb background, Rgb outline) const {
    // The index of the frontmost part on each pixel, or -1 for background.
    std::vector<int> owner(std::size_t(width) * height, -1);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        auto mark = [&](int x, int y) {
            // drawLine does not clip, so strokes that leave the picture are cut here.
            if (x >= 0 && y >= 0 && x < width && y < height) {
                owner[std::size_t(y) * width + x] = int(i);
            }
        };
        if (part.kind == Part::Kind::Fill) {
            fillPolygon(part.shape, width, height, mark);
        } else {
            drawLine(roundToInt(part.from.x), roundToInt(part.from.y), roundToInt(part.to.x),
                     roundToInt(part.to.y), mark);
        }
    }

    RgbImage image(width, height, background);
    const int dx[4] = {1, -1, 0, 0};
    const int dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = owner[std::size_t(y) * width + x];
            if (i < 0) {
                continue;
            }
            const Part& part = parts_[std::size_t(i)];
            Rgb c = part.colour;
            if (part.outlined) {
                bool edge = false;
                bool seam = false;
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k];
                    const int ny = y + dy[k];
                    const int j = (nx >= 0 && ny >= 0 && nx < width && ny < height)
                                      ? owner[std::size_t(ny) * width + nx]
                                      : -1;
                    // Only the front part reacts. Where part 2 covers part 0 of another group,
                    // part 2's border pixel becomes an edge, while part 0's sees a higher index
                    // and keeps its colour. Beyond the picture counts as background, so a part cut
                    // off by the border is outlined there too.
                    if (j < 0 || (j < i && parts_[std::size_t(j)].group != part.group)) {
                        edge = true;
                    } else if (j < i && part.seam) {
                        seam = true;
                    }
                }
                // The outline wins where a pixel is both edge and seam.
                if (edge) {
                    c = part.edge ? *part.edge : outline;
                } else if (seam) {
                    c = *part.seam;
                }
            }
            image.at(x, y) = c;
        }
    }
    return image;
}

std::vector<Part> transformed(const std::vector<Part>& parts, Point pivot, double cosA, double sinA,
                              double dx, double dy) {
    std::vector<Part> out = parts;
    for (Part& p : out) {
        // The turn comes before the shift, so pivot is given in the parts' original coordinates.
        // Shape and end points are both moved whatever the kind; the one a part does not use has
        // no effect on the drawing.
        p.shape = translated(rotated(p.shape, pivot, cosA, sinA), dx, dy);
        const Point a = rotated(p.from, pivot, cosA, sinA);
        const Point b = rotated(p.to, pivot, cosA, sinA);
        p.from = {a.x + dx, a.y + dy};
        p.to = {b.x + dx, b.y + dy};
    }
    return out;
}

void overlay(RgbImage& base, const RgbImage& top, int x, int y, Rgb key) {
    for (int ty = 0; ty < top.height; ++ty) {
        for (int tx = 0; tx < top.width; ++tx) {
            if (top.at(tx, ty) != key) {
                base.set(x + tx, y + ty, top.at(tx, ty));
            }
        }
    }
}

}  // namespace paintpics
