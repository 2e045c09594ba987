/*
 * Gives the scene's widgets their accessible roles through a factory that Qt calls with a class
 * name, and tells separately which drawings have no name to read out.
 */
#include "scene/sceneaccessible.h"

#include <QAccessibleWidget>

#include "scene/bevelpanel.h"
#include "scene/gaugeaccessible.h"
#include "scene/imagecontrol.h"
#include "scene/paintbox.h"
#include "scene/shapecontrol.h"

namespace {

bool isDrawing(const QWidget* widget) {
    return qobject_cast<const ShapeControl*>(widget) || qobject_cast<const ImageControl*>(widget) ||
           qobject_cast<const PaintBox*>(widget);
}

// Null passes the question on: Qt then tries the name of the next base class, so a subclass of
// ShapeControl still becomes a graphic.
QAccessibleInterface* sceneFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("BevelPanel")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (className == QLatin1String("ShapeControl") || className == QLatin1String("ImageControl") ||
        className == QLatin1String("PaintBox")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void installSceneAccessibility() {
    // The initialiser runs on the first call only, so later calls register no second factory.
    static const bool installed = [] {
        installGaugeAccessibility();
        QAccessible::installFactory(sceneFactory);
        return true;
    }();
    (void)installed;
}

bool saysNothing(const QWidget* widget) {
    // A null widget fails the casts, so its name is never read and the answer is false.
    return isDrawing(widget) && widget->accessibleName().isEmpty();
}
