/*
 * Renders a 20 by 10 panel in three known palette colours and probes single pixels for two
 * one-pixel bevel rings around a flat face.
 */
#include "scene/bevelpanel.h"

#include "tests/scene/rendering.h"

#include <gtest/gtest.h>

namespace {

TEST(BevelPanel, RaisedOuterAndLoweredInnerBevelAroundTheFace) {
    const QRgb light = qRgb(255, 255, 255);
    const QRgb dark = qRgb(128, 128, 128);
    const QRgb face = qRgb(212, 208, 200);
    BevelPanel panel;
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Light, QColor(light));
    palette.setColor(QPalette::Dark, QColor(dark));
    palette.setColor(QPalette::Button, QColor(face));
    panel.setPalette(palette);
    panel.resize(20, 10);

    const QImage shown = renderOverBackground(panel);
    // Edge points sit mid-side, clear of corners where light meets dark. Two rings leave the face
    // x 2..17 and y 2..7, so {2, 2} and {17, 7} are its extreme corners.
    const struct {
        QPoint at;
        QRgb colour;
    } expected[] = {
        {{5, 0}, light}, {{0, 5}, light}, {{19, 5}, dark},  {{5, 9}, dark},   // outer, raised
        {{5, 1}, dark},  {{1, 5}, dark},  {{18, 5}, light}, {{5, 8}, light},  // inner, lowered
        {{10, 5}, face}, {{2, 2}, face},  {{17, 7}, face},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(shown.pixel(e.at), e.colour) << e.at.x() << "," << e.at.y();
    }
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

}  // namespace
