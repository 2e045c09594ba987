#include "app/window/form1accessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <vector>

#include "app/window/form1.h"
#include "flight/arith.h"
#include "flight/flight.h"
#include "flight/layout.h"
#include "scene/imagecontrol.h"
#include "scene/paintbox.h"
#include "scene/readonlyvalue.h"
#include "scene/sceneaccessible.h"

namespace {

// The flight's ground line: the descent ends when the top of the craft reaches it, in the
// window's coordinates.
constexpr int kGroundLine = 400;

// The window as a frame, whose children are the controls and pictures that tell the player
// something: the scene's decoration is left out of the tree.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(told().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = told();
        if (index < 0 || index >= static_cast<int>(children.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        const std::vector<QWidget*> children = told();
        const auto found = std::find(children.begin(), children.end(), child->object());
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }

private:
    std::vector<QWidget*> told() const {
        std::vector<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !saysNothing(w)) {
                children.push_back(w);
            }
        }
        return children;
    }
};

// The altitude column, read as the craft's height in metres. Nobody sets it but the flight.
class AltitudeAccessible : public ReadOnlyValueAccessible {
public:
    AltitudeAccessible(QWidget* column, const TForm1* form)
        : ReadOnlyValueAccessible(column, QAccessible::StaticText), form_(form) {}

protected:
    int value() const override { return altitudeMetres(form_->flight()); }
    // The column's scale: the dot reaches the column's top when `ypos` is minus four heights of
    // the scene. A craft that climbs higher leaves the column, and its height goes past this.
    int maximum() const override {
        return kGroundLine - flight::layout::pic.top + 4 * flight::layout::pic.height;
    }
    QString valueText() const override { return TForm1::tr("%1 m").arg(value()); }

private:
    const TForm1* form_;
};

// The maker's logo: a link whose one action does what a click does.
class LogoAccessible : public QAccessibleWidget {
public:
    explicit LogoAccessible(ImageControl* logo) : QAccessibleWidget(logo, QAccessible::Link) {}

    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }

    QString localizedActionName(const QString& action) const override {
        if (action == QAccessibleActionInterface::pressAction()) {
            return TForm1::tr("Ouvrir le site du fabricant");
        }
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override {
        return localizedActionName(action);
    }

    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction()) {
            emit static_cast<ImageControl*>(widget())->clicked();
        }
    }
};

const TForm1* formOf(QObject* control, const char* name) {
    if (control->objectName() != QLatin1String(name)) {
        return nullptr;
    }
    return qobject_cast<const TForm1*>(control->parent());
}

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TForm1")) {
        return new FormAccessible(widget);
    }
    if (className == QLatin1String("PaintBox")) {
        if (const TForm1* form = formOf(object, "picred")) {
            return new AltitudeAccessible(widget, form);
        }
    }
    if (className == QLatin1String("ImageControl") && formOf(object, "Image1")) {
        return new LogoAccessible(static_cast<ImageControl*>(widget));
    }
    return nullptr;
}

}  // namespace

// The speed read-out is in metres a second and the flight moves `ypos` by the speed times the
// step factor, which the read-out thereby counts in seconds: one unit of `ypos` is a metre. The
// craft's top is at the scene's top plus `ypos`, and it is down when that reaches the ground
// line, so the height is what is left between the two.
int altitudeMetres(const flight::Flight& flight) {
    const flight::Real height =
        flight::Real(kGroundLine - flight::layout::pic.top) - flight.vars().ypos;
    return std::max(0, flight::roundHalfEven(height));
}

void installWindowAccessibility() {
    static const bool installed = [] {
        // The scene's factories first: for the altitude column and the logo, asked first, the
        // window's own take precedence over the scene's.
        installSceneAccessibility();
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

void TForm1::installAccessibility() {
    installWindowAccessibility();
}

void TForm1::tellAltitude() {
    const int metres = altitudeMetres(flight());
    if (metres == toldAltitude_) {
        return;
    }
    toldAltitude_ = metres;
    QAccessibleValueChangeEvent changed(picred, metres);
    QAccessible::updateAccessibility(&changed);
}
