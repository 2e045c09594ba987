#include "scene/stackpatch.h"

#include "scene/pixelrows.h"
#include "scene/windowpatch.h"

#include <QWidget>

#include <cstdint>
#include <optional>

namespace {

bool holdsWidgets(const QWidget& widget) {
    for (const QObject* child : widget.children()) {
        if (child->isWidgetType()) {
            return true;
        }
    }
    return false;
}

// The toolkit marks what a move uncovers and covers dirty only while both the moved widget
// and its parent take updates.
class HeldUpdates {
public:
    explicit HeldUpdates(QWidget& widget)
        : widget_(widget), wasHeld_(widget.testAttribute(Qt::WA_UpdatesDisabled)) {
        // The attribute itself, not setUpdatesEnabled(), which would repaint on release.
        widget_.setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~HeldUpdates() { widget_.setAttribute(Qt::WA_UpdatesDisabled, wasHeld_); }
    HeldUpdates(const HeldUpdates&) = delete;
    HeldUpdates& operator=(const HeldUpdates&) = delete;

private:
    QWidget& widget_;
    bool wasHeld_;
};

// What a move leaves and covers is repainted as the toolkit's own move would have it: every
// widget there. An update of the parent alone would leave out its opaque children, which the
// toolkit takes to be unchanged.
void repaintStacked(QWidget& widget, const QRect& area) {
    widget.update(area);
    for (QObject* object : widget.children()) {
        if (!object->isWidgetType()) {
            continue;
        }
        auto* child = static_cast<QWidget*>(object);
        if (!child->isWindow() && child->isVisible() && child->geometry().intersects(area)) {
            repaintStacked(*child, area.translated(-child->pos()) & child->rect());
        }
    }
}

}  // namespace

bool PatchLayer::drawOpaqueOver(QImage& canvas, QPoint at, const QImage& layer, const QRect& from) {
    // A layer smaller than its widget shows nothing beyond its edges.
    const QRect piece = from & layer.rect();
    at += piece.topLeft() - from.topLeft();
    const PixelRows<const QImage> layerRows(layer);
    const PixelRows canvasRows(canvas);
    for (int y = 0; y < piece.height(); ++y) {
        const QRgb* in = layerRows[piece.top() + y] + piece.left();
        QRgb* out = canvasRows[at.y() + y] + at.x();
        for (int x = 0; x < piece.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha == 255) {
                out[x] = in[x];
            } else if (alpha != 0) {
                return false;
            }
        }
    }
    return true;
}

bool showStacked(QWidget& parent, const QRect& area) {
    const std::optional<WindowPatch> patch = WindowPatch::over(parent, area);
    if (!patch) {
        return false;
    }
    QImage canvas(area.size(), QImage::Format_RGB32);
    if (canvas.isNull()) {
        return false;
    }
    bool covered = false;
    // A later child is painted over the earlier ones.
    for (QObject* object : parent.children()) {
        if (!object->isWidgetType()) {
            continue;
        }
        auto* child = static_cast<QWidget*>(object);
        const QRect piece = child->geometry() & area;
        if (child->isWindow() || !child->isVisible() || piece.isEmpty()) {
            continue;
        }
        auto* layer = dynamic_cast<PatchLayer*>(child);
        if (!layer || holdsWidgets(*child) || child->graphicsEffect() || !child->mask().isEmpty()) {
            return false;
        }
        // Below the lowest layer lies the parent's own paint, which is not drawn here.
        if (!covered && (piece != area || !layer->coversItsBox())) {
            return false;
        }
        covered = true;
        if (!layer->drawOver(canvas, piece.topLeft() - area.topLeft(),
                             piece.translated(-child->pos()))) {
            return false;
        }
    }
    if (!covered) {
        return false;
    }
    patch->write(canvas);
    return true;
}

void StackedMoves::place(QWidget* child, int top, bool visible) {
    if (child->y() == top) {
        child->setVisible(visible);
        return;
    }
    if (!visible || !child->isVisible()) {
        child->move(child->x(), top);
        child->setVisible(visible);
        return;
    }
    const QRect before = child->geometry();
    {
        const HeldUpdates parentHeld(parent_);
        const HeldUpdates childHeld(*child);
        child->move(child->x(), top);
    }
    const QRect after = child->geometry();
    // A move of a few pixels sweeps one piece; a jump leaves two, and nothing between them.
    if (before.intersects(after.adjusted(0, -1, 0, 1))) {
        held(before | after);
    } else {
        held(before);
        held(after);
    }
}

void StackedMoves::held(const QRect& piece) {
    changed_.append(piece);
    bounds_ |= piece;
    moved_ += std::int64_t(piece.width()) * piece.height();
}

StackedMoves::~StackedMoves() {
    for (const QRect& piece : changed_) {
        repaintStacked(parent_, piece);
    }
}

void StackedMoves::show() {
    if (changed_.isEmpty()) {
        return;
    }
    // The craft's stages, flame and light sweep much the same piece: one patch for them all,
    // unless a jump, such as New's from the ground to the top, left pieces far apart.
    const bool together = std::int64_t(bounds_.width()) * bounds_.height() <= 2 * moved_;
    const auto shown = [this](const QRect& piece) {
        if (!showStacked(parent_, piece)) {
            repaintStacked(parent_, piece);
        }
    };
    if (together) {
        shown(bounds_);
    } else {
        for (const QRect& piece : changed_) {
            shown(piece);
        }
    }
    changed_.clear();
    bounds_ = QRect();
    moved_ = 0;
}
