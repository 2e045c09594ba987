#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>

#include <cstdint>

// A widget that can draw what it shows in a piece of itself onto an image, pixel for pixel as
// its paint would, without a paint event: the craft's stages, its flame and light, the Moon.
class PatchLayer {
public:
    // Draws what the widget shows in `area` (its own coordinates) over the canvas, `at` being
    // the canvas pixel of area's top-left. False when it cannot without a paint.
    virtual bool drawOver(QImage& canvas, QPoint at, const QRect& area) = 0;
    // Whether what it draws covers every pixel of its box, whatever lies below.
    virtual bool coversItsBox() const { return false; }

protected:
    ~PatchLayer() = default;

    // Puts the opaque pixels of `from`, a piece of the premultiplied `layer`, onto the canvas
    // at `at`, leaving it alone under the clear ones. False at a pixel that is neither: a
    // blend would have to round as the toolkit does.
    static bool drawOpaqueOver(QImage& canvas, QPoint at, const QImage& layer, const QRect& from);
};

// Shows `area` of `parent` (its own coordinates) on the window as its children stacked there
// draw it, straight into the backing store and without the toolkit's repaint. Nothing is
// shown, and false returned, unless every child there is a PatchLayer, the lowest one covers
// the whole area, and the area may be patched at all.
bool showStacked(QWidget& parent, const QRect& area);

// Children of one parent moved up or down without the toolkit's repaint of what they leave
// and cover; show() then puts that piece on the window in one go. On most ticks of a flight
// the craft, its flame and its light move a pixel over the Moon and nothing else changes
// there, and the toolkit's repaint of so small a piece costs several times the piece itself.
class StackedMoves {
public:
    explicit StackedMoves(QWidget& parent) : parent_(parent) {}
    // Moves never shown are repainted, so the window cannot keep a stale piece.
    ~StackedMoves();
    StackedMoves(const StackedMoves&) = delete;
    StackedMoves& operator=(const StackedMoves&) = delete;

    // Moves a child to `top`, held back from the toolkit's repaint when it is shown and stays
    // so; otherwise moved and shown or hidden as usual.
    void place(QWidget* child, int top, bool visible);
    void moveTop(QWidget* child, int top) { place(child, top, !child->isHidden()); }
    // Shows what the held moves changed; where that cannot be patched, it is repainted.
    void show();

private:
    void held(const QRect& piece);

    QWidget& parent_;
    // What the held moves changed: the pieces, their bounding box and their area. A QRegion
    // would merge them exactly, at the cost of an allocation and a sweep for every move.
    QVarLengthArray<QRect, 8> changed_;
    QRect bounds_;
    std::int64_t moved_ = 0;
};
