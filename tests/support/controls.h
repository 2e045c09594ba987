/*
 * Gives tests typed pointers to a window's controls and timers. Building a Controls looks every
 * one up by object name and throws at the first that is missing, so a finished one has no null
 * pointers. ui() keeps a single set for the window last asked about and searches again when given
 * another.
 */
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/clock/gametimer.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"

namespace jox_test {

// The window's controls and timers, found under the names the layout gives them, as a screen
// reader or the toolkit's own tests find a window's parts: the window keeps them to itself.
struct Controls {
    explicit Controls(const QWidget& form) : form_(form) {}

    template <typename T>
    T* find(const char* name) const {
        // Searches the whole tree below the form and matches type as well as name, so a control of
        // the right name but another type also counts as missing.
        T* found = form_.findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("the window has no control named ") + name);
        }
        return found;
    }

private:
    // Has to stay above the pointers: members are initialised in the order they are declared, and
    // each find below reads this reference.
    const QWidget& form_;

public:
    // Plain pointers that own nothing; they hold good only while the window and its controls live.
    ShapeControl* Shape1 = find<ShapeControl>("Shape1");
    PaintBox* picred = find<PaintBox>("picred");
    PaintBox* pic = find<PaintBox>("pic");
    ShapeControl* flam1 = find<ShapeControl>("flam1");
    ImageControl* jox = find<ImageControl>("jox");
    ShapeControl* Shape2 = find<ShapeControl>("Shape2");
    ShapeControl* lux = find<ShapeControl>("lux");
    ImageControl* nuagepic = find<ImageControl>("nuagepic");
    ImageControl* Image1 = find<ImageControl>("Image1");
    ImageControl* base = find<ImageControl>("base");
    ImageControl* module = find<ImageControl>("module");
    ShapeControl* limite = find<ShapeControl>("limite");
    ShapeControl* Shape3 = find<ShapeControl>("Shape3");
    BevelPanel* Panel1 = find<BevelPanel>("Panel1");
    BevelPanel* Panel2 = find<BevelPanel>("Panel2");
    ReadoutLabel* Label1 = find<ReadoutLabel>("Label1");
    QAbstractButton* mot = find<QAbstractButton>("mot");
    NeedleGauge* gauge = find<NeedleGauge>("gauge");
    QLabel* Label2 = find<QLabel>("Label2");
    QLabel* Label3 = find<QLabel>("Label3");
    QLabel* Label4 = find<QLabel>("Label4");
    QSlider* power = find<QSlider>("power");
    QPushButton* comnew = find<QPushButton>("comnew");
    QLabel* rapport = find<QLabel>("rapport");
    QLabel* StaticText1 = find<QLabel>("StaticText1");
    QPushButton* comdecoll = find<QPushButton>("comdecoll");
    QLabel* demonotice = find<QLabel>("demonotice");
    GameTimer* Timer1 = find<GameTimer>("Timer1");
    GameTimer* Timer2 = find<GameTimer>("Timer2");
    GameTimer* Timer3 = find<GameTimer>("Timer3");
    GameTimer* Timer4 = find<GameTimer>("Timer4");
};

// The controls of `form`, found once for as long as it lives: tests ask for them on every
// tick.
inline const Controls& ui(const QWidget& form) {
    // Turns null when the window is destroyed, so a new window that happens to get the same
    // address is still searched afresh instead of being given the old one's dangling pointers.
    static QPointer<const QWidget> foundIn;
    static std::optional<Controls> found;
    if (!found || foundIn != &form) {
        // Builds the new set in the same storage, so a reference from an earlier call now shows
        // this window's controls. If a control is missing, the exception leaves `found` empty and
        // the next call searches again.
        found.emplace(form);
        foundIn = &form;
    }
    return *found;
}

}  // namespace jox_test
