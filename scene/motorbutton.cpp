#include "scene/motorbutton.h"

#include <QPainter>

#include "scene/bevelpanel.h"

namespace {

// A two-pixel bevel: the outer ring's top-left and bottom-right colours, then the inner one's.
struct Bevel {
    QColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};

}  // namespace

MotorButton::MotorButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor MotorButton::faceColor() const {
    const QColor face = palette().color(QPalette::Button);
    return isChecked() ? face.darker(150) : face;
}

void MotorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& p = palette();
    const bool down = isChecked() || isDown();
    painter.fillRect(rect(), faceColor());

    const Bevel raised{p.color(QPalette::Light), Qt::black, p.color(QPalette::Midlight),
                       p.color(QPalette::Dark)};
    // Down, a deep shadow inside the top and left edges, as if the face sat below the panel.
    const Bevel sunken{Qt::black, p.color(QPalette::Light), p.color(QPalette::Dark).darker(170),
                       p.color(QPalette::Midlight)};
    const Bevel& bevel = down ? sunken : raised;
    drawBevelRing(painter, rect(), bevel.outerTopLeft, bevel.outerBottomRight);
    drawBevelRing(painter, rect().adjusted(1, 1, -1, -1), bevel.innerTopLeft,
                  bevel.innerBottomRight);

    // Pressed in, the caption moves with the face.
    const QRect caption = rect().translated(down ? 1 : 0, down ? 1 : 0);
    painter.setFont(font());
    if (!isEnabled()) {
        painter.setPen(p.color(QPalette::Light));
        painter.drawText(caption.translated(1, 1), Qt::AlignCenter, text());
        painter.setPen(p.color(QPalette::Dark));
    } else {
        painter.setPen(p.color(QPalette::Active, QPalette::ButtonText));
    }
    painter.drawText(caption, Qt::AlignCenter, text());
}
