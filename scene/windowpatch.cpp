#include "scene/windowpatch.h"

#include "scene/imagecontrol.h"
#include "scene/pixelrows.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

// The platforms whose backing store is one image kept between paints and sent to the screen
// as it is: X11, and the offscreen one the tests paint on.
bool keepsItsImage() {
    // The platform is chosen once for the program's life; asked once a second on the ground,
    // its name is a string copied and compared in code long gone from the caches.
    static const bool keeps = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
    }();
    return keeps;
}

bool plainPixels(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return image.devicePixelRatio() == 1.0;
        default:
            return false;
    }
}

// Whether a widget stacked above draws over `area`, in its parent's coordinates. A picture
// draws nothing where it is see-through, as the craft's ascent stage is before a take-off.
bool drawsOver(const QWidget& above, const QRect& area) {
    const auto* picture = qobject_cast<const ImageControl*>(&above);
    return !picture || picture->showsAnyIn(area.translated(-above.pos()));
}

// Whether all of `area` (in the widget's coordinates) shows in the window: inside every
// parent, with no sibling stacked above the widget, or above one of its parents, drawn over
// it. A later child of a parent is painted over the earlier ones.
bool showsWhole(const QWidget& widget, QRect area) {
    const QWidget* level = &widget;
    while (!level->isWindow()) {
        const QWidget* parent = level->parentWidget();
        area.translate(level->pos());
        if (!parent->rect().contains(area)) {
            return false;
        }
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            // The object's own flag rather than a cast through its class's meta-object: most
            // siblings are of classes whose meta-objects nothing else touches on a blink.
            if (!siblings[i]->isWidgetType()) {
                continue;
            }
            const auto* above = static_cast<const QWidget*>(siblings[i]);
            if (!above->isWindow() && above->isVisible() && above->geometry().intersects(area) &&
                drawsOver(*above, area)) {
                return false;
            }
        }
        level = parent;
    }
    return true;
}

// A graphics effect or a window embedded in a scene draws the widget somewhere other than
// where its backing store says.
bool drawnAsLaidOut(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->graphicsEffect() || !w->updatesEnabled()) {
            return false;
        }
    }
    return !widget.window()->graphicsProxyWidget();
}

// What the open batches have put into a backing store and not yet sent to the screen. Patches
// are written on the GUI thread only, and a batch lives within one handler, which closes no
// window.
struct Unsent {
    int batches = 0;
    QBackingStore* store = nullptr;
    QWindow* window = nullptr;
    QRegion region;

    void send() {
        if (store && window && !region.isEmpty()) {
            store->flush(region, window);
        }
        store = nullptr;
        window = nullptr;
        region = QRegion();
    }
};

Unsent& unsent() {
    static Unsent pending;
    return pending;
}

}  // namespace

WindowPatch::Batch::Batch() {
    ++unsent().batches;
}

WindowPatch::Batch::~Batch() {
    Unsent& pending = unsent();
    if (--pending.batches == 0) {
        pending.send();
    }
}

std::optional<WindowPatch> WindowPatch::over(const QWidget& widget, const QRect& area) {
    if (area.isEmpty() || !widget.isVisible() || !keepsItsImage()) {
        return std::nullopt;
    }
    const QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    QBackingStore* store = top->backingStore();
    // A native child has a surface of its own.
    if (!window || !window->isExposed() || !store ||
        (&widget != top && widget.nativeParentWidget() != top) ||
        window->devicePixelRatio() != 1.0) {
        return std::nullopt;
    }
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image ||
        !plainPixels(*static_cast<QImage*>(device))) {
        return std::nullopt;
    }
    const QRect inStore(widget.mapTo(top, area.topLeft()), area.size());
    if (!static_cast<QImage*>(device)->rect().contains(inStore) || !drawnAsLaidOut(widget) ||
        !showsWhole(widget, area)) {
        return std::nullopt;
    }
    return WindowPatch(store, window, inStore);
}

QImage WindowPatch::read() const {
    return static_cast<const QImage*>(store_->paintDevice())->copy(area_);
}

namespace {

// RGB32 keeps its pixels as 0xffRRGGBB, which read the same in each 32-bit format a patch is
// offered for: no conversion, which would cost more than the rest of the patch.
bool sameBits(const QImage& pixels, const QImage& store) {
    return pixels.format() == store.format() || pixels.format() == QImage::Format_RGB32;
}

// The first of `count` pixels from `from` on, stepping by `step`, that differ; `count` when
// none does.
int firstDiffering(const QRgb* mine, const QRgb* theirs, int from, int step, int count) {
    int n = 0;
    while (n < count && mine[from + n * step] == theirs[from + n * step]) {
        ++n;
    }
    return n;
}

bool samePixels(const QRgb* mine, const QRgb* theirs, int from, int count) {
    return count <= 0 ||
           std::memcmp(mine + from, theirs + from, std::size_t(count) * sizeof(QRgb)) == 0;
}

// The smallest box around the pixels of `pixels` within `part` that differ from those of
// `store` where the pixels' top-left corner goes, at `at`. Once a row has given the box its
// first columns, a later row is looked at pixel by pixel only where a whole-block comparison
// says it could widen the box.
QRect differing(const QImage& pixels, const QRect& part, const QImage& store, QPoint at) {
    const PixelRows<const QImage> from(pixels);
    const PixelRows<const QImage> there(store);
    const int width = part.width();
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const QRgb* mine = from[y] + part.left();
        const QRgb* theirs = there[at.y() + y] + at.x() + part.left();
        if (samePixels(mine, theirs, 0, width)) {
            continue;
        }
        int left = box.isEmpty() ? width - 1 : box.left();
        int right = box.isEmpty() ? 0 : box.right();
        if (box.isEmpty() || !samePixels(mine, theirs, 0, left)) {
            left = firstDiffering(mine, theirs, 0, 1, left);
        }
        if (box.isEmpty() || !samePixels(mine, theirs, right + 1, width - 1 - right)) {
            right = width - 1 - firstDiffering(mine, theirs, width - 1, -1, width - 1 - right);
        }
        box |= QRect(QPoint(left, y), QPoint(std::max(left, right), y));
    }
    return box.translated(part.left(), 0);
}

}  // namespace

void WindowPatch::write(const QImage& pixels) const {
    const auto* image = static_cast<const QImage*>(store_->paintDevice());
    if (sameBits(pixels, *image)) {
        put(pixels, pixels.rect());
    } else {
        put(pixels.convertToFormat(image->format()), pixels.rect());
    }
}

QRect WindowPatch::writeChanged(const QImage& pixels) const {
    return writeChanged(pixels, QRect(QPoint(0, 0), area_.size()));
}

QRect WindowPatch::writeChanged(const QImage& pixels, const QRect& within) const {
    const auto* image = static_cast<const QImage*>(store_->paintDevice());
    if (!sameBits(pixels, *image) || pixels.size() != area_.size()) {
        write(pixels);
        return QRect(QPoint(0, 0), area_.size());
    }
    const QRect part = within & pixels.rect();
    if (part.isEmpty()) {
        return QRect();
    }
    const QRect box = differing(pixels, part, *image, area_.topLeft());
    if (!box.isEmpty()) {
        put(pixels, box);
    }
    return box;
}

// Puts the piece of `pixels` (which are in the store's bits) where it lies in the area.
void WindowPatch::put(const QImage& pixels, const QRect& piece) const {
    const QRect inStore = piece.translated(area_.topLeft());
    const QRegion region(inStore);
    store_->beginPaint(region);
    auto* image = static_cast<QImage*>(store_->paintDevice());
    const std::size_t rowBytes = std::size_t(piece.width()) * sizeof(QRgb);
    const PixelRows into(*image);
    const PixelRows<const QImage> from(pixels);
    for (int y = 0; y < piece.height(); ++y) {
        std::memcpy(into[inStore.top() + y] + inStore.left(), from[piece.top() + y] + piece.left(),
                    rowBytes);
    }
    store_->endPaint();
    Unsent& pending = unsent();
    if (pending.batches == 0) {
        store_->flush(region, window_);
        return;
    }
    if (pending.store != store_ || pending.window != window_) {
        pending.send();
        pending.store = store_;
        pending.window = window_;
    }
    pending.region += region;
}
