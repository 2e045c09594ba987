// jox-floor: the least a Qt Widgets program must do to show what the game shows on every tick,
// and nothing more, so that bench/run can tell what the game costs beyond Qt itself. A window
// of the game's size, 64 ticks a second on the monotonic clock, a few small rectangles that
// move, and a one-line label whose text changes on every tick. It runs with Qt's defaults.
//
//   jox-floor [--no-repaint | --blink | --patch]
//
// With --no-repaint the ticks come at the same pace and change nothing: what the event loop
// and the timer alone cost. With --blink there are no ticks: the block stands still and its
// light goes on and off once a second, the least a window blinking like the landed craft does.
// With --patch every tick changes four by four pixels and nothing else, written straight into
// the window's backing store and sent to the X server, with no repaint: the least a tick that
// shows anything at all can cost.

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int64_t kTickNs = 15'625'000;  // 64 ticks a second

// A falling block with a flame and a light, as small as the game's craft.
class Scene : public QWidget {
public:
    using QWidget::QWidget;

    void moveTo(int top) {
        const int old = top_;
        top_ = top;
        update(QRect(40, old, 20, 40).united(QRect(40, top_, 20, 40)));
    }

    void blink() {
        lit_ = !lit_;
        update(light());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(40, top_, 20, 14, Qt::lightGray);
        painter.fillRect(46, top_ + 14, 8, 24, Qt::cyan);
        if (lit_) {
            painter.fillRect(light(), Qt::red);
        }
    }

private:
    QRect light() const { return QRect(48, top_ - 4, 4, 4); }

    int top_ = 10;
    bool lit_ = true;
};

enum class Mode { Fly, TicksAlone, Blink, Patch };

class Floor : public QWidget {
public:
    explicit Floor(Mode mode) : repaint_(mode == Mode::Fly), patch_(mode == Mode::Patch) {
        setWindowTitle(QStringLiteral("floor"));
        setFixedSize(687, 467);
        scene_ = new Scene(this);
        scene_->setGeometry(6, 7, 290, 440);
        readout_ = new QLabel(QStringLiteral("V"), this);
        readout_->move(569, 74);
        clock_.start();
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
        connect(&wake_, &QTimer::timeout, this, [this] { onWake(); });
        if (mode == Mode::Blink) {
            blink_.start(1000);
            connect(&blink_, &QTimer::timeout, scene_, &Scene::blink);
            return;
        }
        deadline_ = kTickNs;
        arm();
    }

private:
    void arm() {
        const std::int64_t left = deadline_ - clock_.nsecsElapsed();
        wake_.start(left <= 0 ? 0 : static_cast<int>((left + 999'999) / 1'000'000));
    }

    void onWake() {
        const std::int64_t now = clock_.nsecsElapsed();
        if (now >= deadline_) {
            while (deadline_ <= now) {
                deadline_ += kTickNs;
            }
            tick();
        }
        arm();
    }

    void tick() {
        ++ticks_;
        if (patch_) {
            patch();
        }
        if (!repaint_) {
            return;
        }
        scene_->moveTo(10 + static_cast<int>(ticks_ % 380));
        readout_->setText(
            QStringLiteral("V: %1 m/s").arg(static_cast<double>(ticks_) / 10, 0, 'f', 1));
        readout_->adjustSize();
    }

    // A square of the scene in a new colour, without a paint event: four rows of four pixels
    // into the backing store's image, then that square flushed to the screen.
    void patch() {
        QBackingStore* store = backingStore();
        // Nothing to write into before the window is first shown on the screen.
        if (!store || !windowHandle() || !windowHandle()->isExposed() || !store->paintDevice()) {
            return;
        }
        const QRect square = QRect(48, 20, 4, 4).translated(scene_->pos());
        const QRegion region(square);
        store->beginPaint(region);
        if (store->paintDevice()->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(store->paintDevice());
            const QRgb colour = ticks_ % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
            for (int y = square.top(); y <= square.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
                std::fill(line + square.left(), line + square.right() + 1, colour);
            }
        }
        store->endPaint();
        store->flush(region, windowHandle());
    }

    bool repaint_;
    bool patch_;
    Scene* scene_ = nullptr;
    QLabel* readout_ = nullptr;
    QElapsedTimer clock_;
    QTimer wake_;
    QTimer blink_;
    std::int64_t deadline_ = 0;
    std::uint64_t ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    Mode mode = Mode::Fly;
    if (args == QStringList{QStringLiteral("--no-repaint")}) {
        mode = Mode::TicksAlone;
    } else if (args == QStringList{QStringLiteral("--blink")}) {
        mode = Mode::Blink;
    } else if (args == QStringList{QStringLiteral("--patch")}) {
        mode = Mode::Patch;
    } else if (!args.isEmpty()) {
        std::fprintf(stderr, "usage: jox-floor [--no-repaint | --blink | --patch]\n");
        return 2;
    }
    Floor window(mode);
    window.show();
    return app.exec();
}
