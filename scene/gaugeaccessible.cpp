/*
 * Gives Qt's accessibility layer a read-only progress bar for a fuel gauge: a factory wraps the
 * widget, and value queries read the percentage live from it.
 */
#include "scene/gaugeaccessible.h"

#include "scene/needlegauge.h"
#include "scene/readonlyvalue.h"

namespace {

// The fuel only burns: a progress bar, in per cent as the gauge shows it.
class GaugeAccessible : public ReadOnlyValueAccessible {
public:
    explicit GaugeAccessible(NeedleGauge* gauge)
        : ReadOnlyValueAccessible(gauge, QAccessible::ProgressBar) {}

protected:
    int value() const override { return gauge()->percentage(); }
    int maximum() const override { return 100; }
    QString valueText() const override { return QStringLiteral("%1 %").arg(value()); }

private:
    NeedleGauge* gauge() const { return static_cast<NeedleGauge*>(widget()); }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    // Qt also offers the names of base classes, so a subclass of the gauge matches too.
    if (className == QLatin1String("NeedleGauge") && object && object->isWidgetType()) {
        return new GaugeAccessible(static_cast<NeedleGauge*>(object));
    }
    return nullptr;
}

}  // namespace

void installGaugeAccessibility() {
    // The initialiser runs on the first call only, so later calls register nothing.
    static const bool installed = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    (void)installed;
}
