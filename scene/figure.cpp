#include "scene/figure.h"

#include <algorithm>
#include <cstdint>

namespace {

// Dots and gaps alternate pixel by pixel, so a one-pixel-wide line still reads as dotted.
bool onDot(int x, int y) {
    return (x + y) % 2 == 0;
}

// "/" lines, one pixel wide, eight pixels apart along each row.
bool onHatch(int x, int y) {
    return (x + y) % 8 == 7;
}

Span spanAt(const FigureRows& rows, int y) {
    if (y < 0 || y >= static_cast<int>(rows.size())) {
        return Span{};
    }
    return rows[static_cast<std::size_t>(y)];
}

}  // namespace

FigureRows rectangleRows(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    return FigureRows(static_cast<std::size_t>(height), Span{0, width - 1});
}

FigureRows ellipseRows(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Pixel centre (x + ½, y + ½) inside the ellipse of semi-axes w/2, h/2 centred at (w/2, h/2),
    // scaled by 2wh to stay in integers: (2x+1-w)²h² + (2y+1-h)²w² <= w²h².
    const std::int64_t w = width;
    const std::int64_t h = height;
    const std::int64_t limit = w * w * h * h;
    FigureRows rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::int64_t dy = 2 * y + 1 - h;
        const std::int64_t rest = limit - dy * dy * w * w;
        Span span;
        for (int x = 0; 2 * x < width; ++x) {
            const std::int64_t dx = 2 * x + 1 - w;
            if (dx * dx * h * h <= rest) {
                span = Span{x, width - 1 - x};
                break;
            }
        }
        rows[static_cast<std::size_t>(y)] = span;
    }
    return rows;
}

bool paintFigure(QImage& target, QPoint topLeft, const FigureRows& rows, const FigureStyle& style) {
    Q_ASSERT(target.depth() == 32);
    bool changed = false;
    auto put = [&changed](QRgb& pixel, QRgb colour) {
        changed |= pixel != colour;
        pixel = colour;
    };
    const int height = static_cast<int>(rows.size());
    for (int y = 0; y < height; ++y) {
        const int ty = topLeft.y() + y;
        if (ty < 0 || ty >= target.height()) {
            continue;
        }
        const Span row = rows[static_cast<std::size_t>(y)];
        const Span above = spanAt(rows, y - 1);
        const Span below = spanAt(rows, y + 1);
        // Rows of a convex figure are intervals, so the pixels with all four neighbours inside
        // form one interval too.
        const int innerFirst = std::max({row.first + 1, above.first, below.first});
        const int innerLast = std::min({row.last - 1, above.last, below.last});
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(ty));
        for (int x = row.first; x <= row.last; ++x) {
            const int tx = topLeft.x() + x;
            if (tx < 0 || tx >= target.width()) {
                continue;
            }
            const bool outline = x < innerFirst || x > innerLast;
            if (outline && style.pen) {
                if (!style.dottedPen || onDot(x, y)) {
                    put(line[tx], *style.pen);
                }
            } else if (style.fill) {
                if (!style.hatchedFill || onHatch(x, y)) {
                    put(line[tx], *style.fill);
                }
            }
        }
    }
    return changed;
}
