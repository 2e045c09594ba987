/*
 * Builds both stages of the craft as lists of coloured outlines and strokes in the coordinates of
 * the whole picture, ready to be placed in a sprite. Shapes are given for the left half and
 * reflected about x = 30.5 for the right, while shades are chosen per side so that the light stays
 * on the left. Later parts are meant to lie over earlier ones, so the order of the push_back calls
 * matters.
 */
#include "craft.h"

namespace paintpics {
namespace {

// Mirror images about the craft's axis: of a coordinate, and of a pixel column.
double m(double x) {
    return 61.0 - x;
}
// Column c spans c to c + 1, so its mirror starts at 61 - (c + 1). Column 13 goes to 47 and the
// axis column 30 to itself; using m() here would land one column too far right.
double pm(double column) {
    return 60.0 - column;
}

Polygon box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Reflection turns the winding round, so the points are taken last to first to keep the direction
// of the original outline.
Polygon mirrored(const Polygon& poly) {
    Polygon out;
    for (auto it = poly.rbegin(); it != poly.rend(); ++it) {
        out.push_back({m(it->x), it->y});
    }
    return out;
}

// A strut of about three pixels across: black edges round a grey core.
Polygon strut(Point a, Point b, double halfWidth) {
    // The ends are cut level and halfWidth is measured along x, not across the slope: a = (16.2,
    // 25) with 1.7 gives a top edge from 14.5 to 17.9.
    return {{a.x - halfWidth, a.y},
            {a.x + halfWidth, a.y},
            {b.x + halfWidth, b.y},
            {b.x - halfWidth, b.y}};
}

}  // namespace

std::vector<Part> ascentStage() {
    const Rgb seam = grey(96);
    std::vector<Part> parts;
    parts.push_back(fill(box(27, 3, m(27), 8), grey(172), kAscentGroup, seam));  // tunnel
    parts.push_back(stroke({38, 1}, {38, 5}, grey(40), kAscentGroup));           // beacon
    parts.push_back(stroke({21, 7}, {18, 2}, kBlack, kAscentGroup));             // antenna
    for (bool right : {false, true}) {
        // Strokes name pixel columns and go through px; outlines name coordinates and go through
        // mirrored().
        const auto px = [right](double c) { return right ? pm(c) : c; };
        const Polygon quad = box(11, 7, 16, 12);
        parts.push_back(fill(right ? mirrored(quad) : quad, grey(150), kAscentGroup, seam));
        parts.push_back(stroke({px(13), 5}, {px(13), 6}, kBlack, kAscentGroup));
        parts.push_back(stroke({px(9), 9}, {px(10), 9}, kBlack, kAscentGroup));
        parts.push_back(stroke({px(13), 12}, {px(13), 13}, kBlack, kAscentGroup));
    }
    // The tank flanks, lit on the left, and the cabin front between them.
    const Polygon flank{{16, 11}, {19, 7}, {23, 7}, {23, 25}, {16, 20}};
    parts.push_back(fill(flank, grey(204), kAscentGroup, seam));
    // Only the outline is mirrored. The shade drops from 204 to 134 because this side faces away
    // from the light.
    parts.push_back(fill(mirrored(flank), grey(134), kAscentGroup, grey(84)));
    parts.push_back(fill({{25, 6}, {m(25), 6}, {m(23), 8}, {m(23), 26}, {23, 26}, {23, 8}},
                         grey(184), kAscentGroup, seam));
    const Rgb glass{40, 48, 70};
    const Rgb glint{120, 138, 170};
    parts.push_back(fill({{24, 9}, {29.5, 9}, {29.5, 14.5}}, glass, kAscentGroup));
    parts.push_back(fill({{m(29.5), 9}, {m(24), 9}, {m(29.5), 14.5}}, glass, kAscentGroup));
    parts.push_back(stroke({25, 9}, {26, 9}, glint, kAscentGroup));
    // Not the mirror of the left glint: columns 32 and 33 put it at the left end of this pane too,
    // as one light from the left would.
    parts.push_back(stroke({pm(28), 9}, {pm(27), 9}, glint, kAscentGroup));
    parts.push_back(fill(box(28, 19, m(28), 24), grey(166), kAscentGroup, seam));  // hatch
    parts.push_back(fill({{28, 26}, {m(28), 26}, {m(26), 31}, {26, 31}}, grey(96), kAscentGroup,
                         kBlack));  // engine bell
    return parts;
}

std::vector<Part> descentStage() {
    std::vector<Part> parts;
    for (bool right : {false, true}) {
        const auto side = [right](const Polygon& p) { return right ? mirrored(p) : p; };
        const auto px = [right](double c) { return right ? pm(c) : c; };
        // The legs come before the body so that the stage can cover their upper ends.
        parts.push_back(fill(side(strut({16.2, 25}, {9.5, 43}, 1.7)), grey(162), kLegGroup));
        parts.push_back(stroke({px(17), 35}, {px(13), 37}, kBlack, kLegGroup));
        parts.push_back(fill(side(box(7, 43, 12, 45)), kBlack, kLegGroup));  // foot pad
    }
    const double top = kDescentTop;
    const double bottom = 37;
    // The side face shares the edge x = 22 with the front box, and its mirror meets the box at
    // m(22) = 39.
    const Polygon lit{{17, top + 2}, {22, top}, {22, bottom}, {17, bottom - 2}};
    parts.push_back(fill(box(22, top, m(22), bottom), grey(158), kDescentGroup));
    parts.push_back(fill(lit, grey(184), kDescentGroup, grey(124)));
    parts.push_back(fill(mirrored(lit), grey(116), kDescentGroup, grey(84)));
    // A darker belt of foil round the middle of the stage.
    parts.push_back(
        fill({{17, 31}, {m(17), 31}, {m(17), 33}, {17, 33}}, grey(136), kDescentGroup, grey(110)));
    parts.push_back(fill({{26, bottom}, {m(26), bottom}, {m(25), bottom + 4}, {25, bottom + 4}},
                         grey(100), kDescentGroup, kBlack));  // engine bell
    return parts;
}

}  // namespace paintpics
