/*
 * Draws one icon design in two forms, pixels and SVG text, from a single table of shapes on a
 * 256-unit canvas. For pixels, paintIcon leaves out the shapes too fine for the size asked, scales
 * the rest with place, and asks covers which shape lies on top at each sample point. For SVG,
 * iconSvg passes the shapes unscaled to element and leaves none out. Table order is painting order
 * in both, and the table's first entry is also the sky disc that cuts other shapes.
 */
#include "icon.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "image.h"
#include "qtimage.h"
#include "raster.h"

namespace paintpics {
namespace {

// The design is laid out on a 256 x 256 canvas.
constexpr double kCanvas = 256;

enum class Kind { Disc, Ellipse, Polygon, Stroke };

// Filled by position in design(), so the fields must keep their order: {Kind::Disc, {{66, 58}},
// 4.5, 0, 0, colour, false, 48} is a disc of radius 4.5, not cut to the sky, drawn from size 48
// up.
struct Shape {
    Kind kind;
    Polygon points;    // centre for discs and ellipses; the two ends of a stroke
    double rx = 0;     // radius, or the half-width of an ellipse
    double ry = 0;     // the half-height of an ellipse
    double width = 0;  // of a stroke
    Rgb colour;
    bool inSky = false;  // cut to the round sky
    int fromSize = 0;    // left out of smaller icons
};

constexpr Point kSkyCentre{128, 128};
// Leaves 4 canvas units clear at each side, a quarter of a pixel at size 16.
constexpr double kSkyRadius = 124;

// Back to front.
const std::vector<Shape>& design() {
    // The sky disc must stay first and keep fromSize 0: paintIcon takes the first placed shape as
    // the sky to cut others to.
    static const std::vector<Shape> shapes{
        {Kind::Disc, {kSkyCentre}, kSkyRadius, 0, 0, {10, 12, 34}},
        {Kind::Disc, {{66, 58}}, 4.5, 0, 0, {235, 235, 255}, false, 48},
        {Kind::Disc, {{196, 64}}, 5, 0, 0, {235, 235, 255}, false, 32},
        {Kind::Disc, {{48, 116}}, 4, 0, 0, {200, 200, 230}, false, 64},
        {Kind::Disc, {{212, 120}}, 4.5, 0, 0, {235, 235, 255}, false, 48},
        {Kind::Disc, {{160, 30}}, 4, 0, 0, {200, 200, 230}, false, 64},
        {Kind::Polygon,
         {{0, 188}, {56, 182}, {128, 190}, {196, 180}, {256, 186}, {256, 256}, {0, 256}},
         0,
         0,
         0,
         {232, 196, 32},
         true},
        {Kind::Ellipse, {{74, 218}}, 20, 6, 0, {176, 140, 24}, true, 24},
        {Kind::Ellipse, {{176, 230}}, 24, 7, 0, {176, 140, 24}, true, 24},
        {Kind::Stroke, {{98, 150}, {62, 186}}, 0, 0, 10, {200, 200, 208}},
        {Kind::Stroke, {{158, 150}, {194, 186}}, 0, 0, 10, {200, 200, 208}},
        {Kind::Polygon,
         {{46, 184}, {78, 184}, {78, 194}, {46, 194}},
         0,
         0,
         0,
         {200, 200, 208},
         false,
         22},
        {Kind::Polygon,
         {{178, 184}, {210, 184}, {210, 194}, {178, 194}},
         0,
         0,
         0,
         {200, 200, 208},
         false,
         22},
        {Kind::Polygon,
         {{114, 160}, {142, 160}, {148, 176}, {108, 176}},
         0,
         0,
         0,
         {120, 120, 132},
         false,
         24},
        {Kind::Polygon,
         {{92, 118},
          {164, 118},
          {174, 128},
          {174, 152},
          {164, 162},
          {92, 162},
          {82, 152},
          {82, 128}},
         0,
         0,
         0,
         {216, 160, 40}},
        {Kind::Polygon,
         {{100, 120}, {100, 90}, {116, 70}, {142, 70}, {158, 90}, {158, 120}},
         0,
         0,
         0,
         {214, 214, 224}},
        {Kind::Polygon,
         {{110, 98}, {110, 90}, {120, 78}, {130, 78}, {130, 98}},
         0,
         0,
         0,
         {28, 42, 96}},
        {Kind::Stroke, {{146, 70}, {156, 44}}, 0, 0, 4, {214, 214, 224}, false, 48},
        {Kind::Disc, {{157, 40}}, 7, 0, 0, {214, 214, 224}, false, 48},
    };
    return shapes;
}

// A shape laid on the pixel grid of one size.
struct Placed {
    // Points into the static table of design(), so it stays valid after placing.
    const Shape* shape;
    Polygon points;
    double rx, ry, halfWidth;
};

// Corners land on whole pixels so that straight edges stay sharp; round shapes keep their
// exact place. A stroke never gets thinner than one pixel.
Placed place(const Shape& shape, int size) {
    const double s = size / kCanvas;
    // At size 16 the scale is 1/16, so a stroke of width 10 has a half-width of 0.3125, raised to
    // 0.5.
    Placed p{&shape, {}, shape.rx * s, shape.ry * s, std::max(0.5, shape.width * s / 2)};
    for (const Point& q : shape.points) {
        if (shape.kind == Kind::Polygon || shape.kind == Kind::Stroke) {
            // At size 32 the stroke end (98, 150) scales to (12.25, 18.75) and lands on (12, 19).
            p.points.push_back({double(roundToInt(q.x * s)), double(roundToInt(q.y * s))});
        } else {
            p.points.push_back({q.x * s, q.y * s});
        }
    }
    return p;
}

double distanceToSegment(Point a, Point b, double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Where along the segment the nearest point lies, 0 at a and 1 at b. Two ends rounded onto the
    // same pixel corner give length 0; t = 0 then measures from that point instead of dividing by
    // zero.
    double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
    // Clamping to the ends gives strokes round caps, which the SVG asks for with stroke-linecap.
    t = std::min(1.0, std::max(0.0, t));
    const double ex = x - (a.x + t * dx);
    const double ey = y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

bool covers(const Placed& p, double x, double y) {
    // Needs at least one point, even for kinds that do not use c.
    const Point c = p.points.front();
    switch (p.shape->kind) {
        case Kind::Disc:
            return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= p.rx * p.rx;
        case Kind::Ellipse: {
            // Scaled by the half-axes, the ellipse becomes a unit circle, so both must be above
            // zero.
            const double ex = (x - c.x) / p.rx;
            const double ey = (y - c.y) / p.ry;
            return ex * ex + ey * ey <= 1;
        }
        case Kind::Polygon:
            return insidePolygon(p.points, x, y);
        case Kind::Stroke:
            return distanceToSegment(p.points[0], p.points[1], x, y) <= p.halfWidth;
    }
    return false;
}

// Each pixel is sampled on an 8 x 8 grid: edges blend into the transparent background
// smoothly, and the result is the same on every machine.
constexpr int kSamples = 8;

}  // namespace

const std::vector<int>& iconSizes() {
    // All within the 16 to 256 that paintIcon accepts.
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QImage paintIcon(int size) {
    if (size < 16 || size > 256) {
        throw std::invalid_argument("icon size outside 16..256");
    }
    std::vector<Placed> placed;
    for (const Shape& shape : design()) {
        if (size >= shape.fromSize) {
            placed.push_back(place(shape, size));
        }
    }
    // Taken once the vector is full, since a later push_back could move its elements and leave the
    // reference dangling.
    const Placed& sky = placed.front();
    QImage image = newImage(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sums over at most 64 samples, so a channel reaches 16320 at most.
            int r = 0, g = 0, b = 0, covered = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    // Samples sit at the centres of the grid cells, from x + 0.0625 to x + 0.9375.
                    const double sx = x + (i + 0.5) / kSamples;
                    const double sy = y + (j + 0.5) / kSamples;
                    const Placed* top = nullptr;
                    // Runs through to the end without stopping at a hit: the last shape covering
                    // the sample is the front one. Shapes marked inSky count only where the sky
                    // disc covers the sample too.
                    for (const Placed& p : placed) {
                        if ((!p.shape->inSky || covers(sky, sx, sy)) && covers(p, sx, sy)) {
                            top = &p;
                        }
                    }
                    if (top) {
                        r += top->shape->colour.r;
                        g += top->shape->colour.g;
                        b += top->shape->colour.b;
                        ++covered;
                    }
                }
            }
            // Colour is averaged over the covered samples alone, so an edge keeps its shape's
            // colour and fades through alpha instead of darkening. Adding half the divisor rounds
            // to nearest: 32 covered samples of 64 give alpha (8160 + 32) / 64 = 128. With none
            // covered, the pixel is fully transparent and nothing is divided by zero.
            const int half = covered / 2;
            image.setPixel(
                x, y,
                covered ? qRgba((r + half) / covered, (g + half) / covered, (b + half) / covered,
                                (covered * 255 + kSamples * kSamples / 2) / (kSamples * kSamples))
                        : qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

namespace {

// %g drops trailing zeros, so 128 is written "128" and 4.5 stays "4.5".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string colour(const Rgb& c) {
    // Room for exactly '#', six hex digits and the closing null, which holds while channels stay
    // within 0..255: {10, 12, 34} becomes #0a0c22.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Writes canvas units as they stand, with no rounding to pixels and no minimum stroke width, since
// the viewBox does the scaling.
std::string element(const Shape& shape) {
    const Point c = shape.points.front();
    std::string e;
    switch (shape.kind) {
        case Kind::Disc:
            e = "<circle cx=\"" + number(c.x) + "\" cy=\"" + number(c.y) + "\" r=\"" +
                number(shape.rx) + "\" fill=\"" + colour(shape.colour) + "\"";
            break;
        case Kind::Ellipse:
            e = "<ellipse cx=\"" + number(c.x) + "\" cy=\"" + number(c.y) + "\" rx=\"" +
                number(shape.rx) + "\" ry=\"" + number(shape.ry) + "\" fill=\"" +
                colour(shape.colour) + "\"";
            break;
        case Kind::Polygon: {
            std::string points;
            for (const Point& p : shape.points) {
                // The space goes before each pair but the first, giving "0,188 56,182".
                points += (points.empty() ? "" : " ") + number(p.x) + "," + number(p.y);
            }
            e = "<polygon points=\"" + points + "\" fill=\"" + colour(shape.colour) + "\"";
            break;
        }
        case Kind::Stroke:
            e = "<line x1=\"" + number(shape.points[0].x) + "\" y1=\"" + number(shape.points[0].y) +
                "\" x2=\"" + number(shape.points[1].x) + "\" y2=\"" + number(shape.points[1].y) +
                "\" stroke=\"" + colour(shape.colour) + "\" stroke-width=\"" + number(shape.width) +
                "\" stroke-linecap=\"round\"";
            break;
    }
    // The id must match the clipPath that iconSvg defines.
    if (shape.inSky) {
        e += " clip-path=\"url(#sky)\"";
    }
    return e + "/>\n";
}

}  // namespace

std::string iconSvg() {
    // The clip circle uses the same constants as the table's sky disc, so both outputs cut the
    // ground along the same edge.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        "<title>JOX</title>\n"
        "<defs><clipPath id=\"sky\"><circle cx=\"" +
        number(kSkyCentre.x) + "\" cy=\"" + number(kSkyCentre.y) + "\" r=\"" + number(kSkyRadius) +
        "\"/></clipPath></defs>\n";
    // SVG paints later elements over earlier ones, so table order carries over. fromSize is not
    // looked at: the small details are present whatever size the SVG is shown at.
    for (const Shape& shape : design()) {
        svg += element(shape);
    }
    return svg + "</svg>\n";
}

}  // namespace paintpics
