#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "scene/needlegauge.h"

// The fuel gauge as the window sets it up, for the gauge's own tests.
namespace fuelgauge {

inline const QRgb kDial = qRgb(255, 255, 0);
inline const QRgb kNavy = qRgb(0, 0, 128);
inline const QRgb kFace = qRgb(240, 240, 240);

struct Gauge {
    NeedleGauge gauge;
    Gauge() {
        gauge.resize(91, 42);
        gauge.setRange(0, 2000);  // the fuel tank's range
        QFont font;
        font.setPixelSize(11);
        gauge.setFont(font);
        gauge.setDialColor(QColor(kDial));
        gauge.setForeColor(QColor(kNavy));
        gauge.setBackColor(QColor(kFace));
    }

    // Where the figure goes: x = (92 - width) div 2, y = (43 - height) div 2, with a margin
    // for glyphs that reach past their advance.
    QRect textArea() const {
        QFont font = gauge.font();
        font.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(font);
        const QString text = QString::number(gauge.percentage()) + "%";
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        return QRect((92 - w) / 2, (43 - h) / 2, w, h).adjusted(-1, -1, 1, 1);
    }
};

}  // namespace fuelgauge
