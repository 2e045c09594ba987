#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <optional>
#include <vector>

// The columns first..last that one row of a figure covers; the row is empty when first > last.
struct Span {
    int first = 0;
    int last = -1;
    bool contains(int x) const { return first <= x && x <= last; }
};

// A convex figure, one span per row from its top row down.
using FigureRows = std::vector<Span>;

FigureRows rectangleRows(int width, int height);

// The ellipse inscribed in a width × height box: a pixel belongs to it when its centre lies
// inside or on the ellipse through the box's edges. Exact integer test, so the figure is
// symmetric and touches all four sides of the box.
FigureRows ellipseRows(int width, int height);

struct FigureStyle {
    std::optional<QRgb> pen;  // none: the fill reaches the figure's edge
    bool dottedPen = false;
    std::optional<QRgb> fill;  // none: the inside is left as it was
    bool hatchedFill = false;
};

// Draws the figure with its top-left corner at topLeft into a 32-bit image, without any
// blending: pixels the style leaves out keep what they had. The outline is one pixel wide,
// made of the figure's pixels that have a horizontal or vertical neighbour outside it.
// Returns whether any pixel of the target changed.
bool paintFigure(QImage& target, QPoint topLeft, const FigureRows& rows, const FigureStyle& style);
