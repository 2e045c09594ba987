#pragma once

#include <QHash>
#include <QObject>
#include <QRegion>
#include <QString>
#include <cstdint>

class QWidget;

// Watches every paint event Qt sends to one window's widgets and adds up, per tick, what they
// repainted in window coordinates. A region painted twice, by a parent and by the child above
// it, counts once: the area is that of the union.
class PaintMeter : public QObject {
public:
    struct Tick {
        int paintEvents = 0;
        std::int64_t area = 0;  // pixels in the union of the painted regions
        QRect bounds;
    };

    // With byWidget, also sums each widget's own painted area under its object name.
    explicit PaintMeter(QWidget* window, bool byWidget = false);
    ~PaintMeter() override;

    void begin();
    Tick end();

    std::int64_t windowArea() const;
    const QHash<QString, std::int64_t>& areaByWidget() const { return byWidget_; }

    // Prints every paint event to standard error as it comes: widget, region in window
    // coordinates.
    void setTracing(bool on) { tracing_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool perWidget_;
    bool tracing_ = false;
    QRegion painted_;
    int paintEvents_ = 0;
    QHash<QString, std::int64_t> byWidget_;
};

std::int64_t areaOf(const QRegion& region);
