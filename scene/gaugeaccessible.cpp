#include "scene/gaugeaccessible.h"

#include <QAccessibleWidget>

#include "scene/needlegauge.h"

namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(NeedleGauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return QStringLiteral("%1 %").arg(gauge()->percentage());
        }
        return QAccessibleWidget::text(t);
    }

    // The fuel only burns: what a screen reader asks to set it to changes nothing.
    QVariant currentValue() const override { return gauge()->percentage(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    NeedleGauge* gauge() const { return static_cast<NeedleGauge*>(widget()); }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("NeedleGauge") && object && object->isWidgetType()) {
        return new GaugeAccessible(static_cast<NeedleGauge*>(object));
    }
    return nullptr;
}

}  // namespace

void installGaugeAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    (void)installed;
}
