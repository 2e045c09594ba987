// jox-floor: the least a Qt Widgets program must do to show what the game shows on every tick,
// and nothing more, so that bench/run can tell what the game costs beyond Qt itself. A window
// of the game's size, 64 ticks a second on the monotonic clock, a few small rectangles that
// move, and a one-line label whose text changes on every tick. It runs with Qt's defaults.
//
//   jox-floor [--no-repaint | --blink]
//
// With --no-repaint the ticks come at the same pace and change nothing: what the event loop
// and the timer alone cost. With --blink there are no ticks: the block stands still and its
// light goes on and off once a second, the least a window blinking like the landed craft does.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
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

enum class Mode { Fly, TicksAlone, Blink };

class Floor : public QWidget {
public:
    explicit Floor(Mode mode) : repaint_(mode == Mode::Fly) {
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
        if (!repaint_) {
            return;
        }
        scene_->moveTo(10 + static_cast<int>(ticks_ % 380));
        readout_->setText(
            QStringLiteral("V: %1 m/s").arg(static_cast<double>(ticks_) / 10, 0, 'f', 1));
        readout_->adjustSize();
    }

    bool repaint_;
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
    } else if (!args.isEmpty()) {
        std::fprintf(stderr, "usage: jox-floor [--no-repaint | --blink]\n");
        return 2;
    }
    Floor window(mode);
    window.show();
    return app.exec();
}
