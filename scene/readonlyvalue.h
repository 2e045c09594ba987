#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

// What a screen reader makes of a widget that shows a value the player reads but does not
// set: the fuel left, the altitude. A screen reader asking to set it changes nothing.
class ReadOnlyValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ReadOnlyValueAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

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
        return t == QAccessible::Value ? valueText() : QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    // The value as it is read out, with its unit.
    virtual QString valueText() const = 0;
};
