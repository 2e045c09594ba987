// How the engine button, the thrust slider and the signs over the scene read at a glance.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFontMetrics>

#include "scene/gaugeaccessible.h"
#include "scene/motorbutton.h"
#include "scene/needlegauge.h"
#include "scene/scenesign.h"
#include "scene/thrustslider.h"
#include "tests/scene/rendering.h"

namespace {

// Draws the button, slider and sign over a known background and reads single pixels back, then
// asks the fuel gauge what it tells a screen reader. The two small structs give their widgets a
// fixed size, and the button a fixed palette as well, so pixel positions and colours can be
// written down as numbers. The widget's state has to be set before it is rendered, because each
// image shows only that moment.
const QRgb kLight = qRgb(255, 255, 255);
const QRgb kMidlight = qRgb(227, 227, 227);
const QRgb kDark = qRgb(160, 160, 160);
const QRgb kFace = qRgb(212, 208, 200);
const QRgb kBlack = qRgb(0, 0, 0);
// Its alpha of 0 keeps it apart from the opaque black above, so the table can mark a looser check
// with it instead of an exact colour.
const QRgb kShadow = qRgba(0, 0, 0, 0);  // in a table: darker than the palette's dark colour

// At 55 by 53 the last column is 54 and the last row 52; the pixel positions in the edge test
// depend on this size. The palette colours all differ, so a pixel tells which role painted it.
struct Motor {
    MotorButton button;
    Motor() {
        QPalette p = button.palette();
        p.setColor(QPalette::Light, QColor(kLight));
        p.setColor(QPalette::Midlight, QColor(kMidlight));
        p.setColor(QPalette::Dark, QColor(kDark));
        p.setColor(QPalette::Button, QColor(kFace));
        button.setPalette(p);
        button.resize(55, 53);
    }
};

TEST(MotorButton, StandsOutWhileUpAndSinksInDarkerWhileDown) {
    struct Case {
        bool down;
        QRgb outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    } cases[] = {
        {false, kLight, kBlack, kMidlight, kDark},
        {true, kBlack, kLight, kShadow, kMidlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down ? "down" : "up");
        Motor m;
        m.button.setChecked(c.down);
        const QImage shown = renderOverBackground(m.button);
        // These four points lie on the outermost ring, away from the corners where two edges meet.
        // The inner ring is read one pixel further in.
        EXPECT_EQ(shown.pixel(20, 0), c.outerTopLeft);
        EXPECT_EQ(shown.pixel(0, 20), c.outerTopLeft);
        EXPECT_EQ(shown.pixel(20, 52), c.outerBottomRight);
        EXPECT_EQ(shown.pixel(54, 20), c.outerBottomRight);
        if (c.innerTopLeft == kShadow) {
            EXPECT_LT(QColor(shown.pixel(20, 1)).lightness(), QColor(kDark).lightness())
                << "a shadow deeper than the panel's own dark edge";
            EXPECT_EQ(shown.pixel(1, 20), shown.pixel(20, 1));
        } else {
            EXPECT_EQ(shown.pixel(20, 1), c.innerTopLeft);
        }
        EXPECT_EQ(shown.pixel(53, 20), c.innerBottomRight);
        // The corner of the face, clear of the caption.
        const QColor face = QColor(shown.pixel(4, 4));
        if (c.down) {
            // The face colour has a lightness of 206, halfway between its largest part 212 and its
            // smallest 200, so a pressed face must come out below 166.
            EXPECT_LT(face.lightness(), QColor(kFace).lightness() - 40) << "clearly darker";
        } else {
            EXPECT_EQ(face.rgb(), kFace);
        }
    }
}

TEST(MotorButton, ACaptionPushedInWhileDownAndGreyedWhileDisabled) {
    Motor up, down, disabled;
    for (Motor* m : {&up, &down, &disabled}) {
        m->button.setText(QStringLiteral("Motor"));
        QPalette p = m->button.palette();
        // Setting a role without naming a group changes it for the disabled state too. The
        // disabled button's palette therefore says red as well, and the grey has to come from how
        // the button paints itself.
        p.setColor(QPalette::ButtonText, Qt::red);
        m->button.setPalette(p);
    }
    down.button.setChecked(true);
    disabled.button.setEnabled(false);
    auto redPixels = [](const QImage& image, QRect* bounds) {
        int count = 0;
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // The limits take only clearly red pixels. An edge pixel blended half and half
                // with the face, about 233, 104, 100, is not counted.
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                    ++count;
                    // Uniting with an empty rectangle gives the other one, so the first red pixel
                    // starts the box; with none it stays empty.
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        *bounds = box;
        return count;
    };
    QRect upBox, downBox, disabledBox;
    // Without red pixels both boxes would be empty and comparing their corners would prove
    // nothing, so these two checks stop the test.
    ASSERT_GT(redPixels(renderOverBackground(up.button), &upBox), 0);
    ASSERT_GT(redPixels(renderOverBackground(down.button), &downBox), 0);
    EXPECT_EQ(downBox.topLeft(), upBox.topLeft() + QPoint(1, 1));
    EXPECT_EQ(redPixels(renderOverBackground(disabled.button), &disabledBox), 0)
        << "no red caption on a disabled button";
}

TEST(MotorButton, NeverTakesTheFocusAndToggles) {
    MotorButton button;
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    // The tests above rely on this, since setChecked does nothing on a button that is not
    // checkable.
    EXPECT_TRUE(button.isCheckable());
}

struct Slider {
    ThrustSlider slider;
    Slider() {
        slider.resize(47, 115);
        slider.setRange(0, 10);
        slider.setTickPosition(QSlider::TicksBothSides);
        slider.setInvertedAppearance(true);  // position 0, full thrust, at the top
    }
    // Counts what is really painted, down one column through the middle of the fill and over the
    // whole channel. The value must be set first, as the fill's rectangle is asked for afterwards.
    // The fill colour is read at the time of the call, so the count also works while the slider is
    // disabled.
    int fillHeight(int position) {
        slider.setValue(position);
        const QImage shown = renderOverBackground(slider);
        const QRect fill = slider.filled();
        const int x = fill.center().x();
        int count = 0;
        for (int y = slider.channel().top(); y <= slider.channel().bottom(); ++y) {
            count += shown.pixel(x, y) == slider.fillColor().rgb() ? 1 : 0;
        }
        return count;
    }
};

TEST(ThrustSlider, FillsFromTheBottomSoThatMoreFillIsMoreThrust) {
    Slider s;
    // Starting below zero lets the lowest thrust pass even with no fill at all.
    int previous = -1;
    for (int position = 10; position >= 0; --position) {
        const int height = s.fillHeight(position);
        EXPECT_GT(height, previous) << "position " << position << " fills more than the one below";
        previous = height;
        EXPECT_EQ(s.slider.filled().bottom(), s.slider.channel().bottom() - 1)
            << "the fill rests on the bottom of the channel";
    }
    EXPECT_GT(s.fillHeight(0), s.slider.channel().height() * 3 / 4) << "full thrust: nearly full";
    EXPECT_LT(s.fillHeight(10), s.slider.channel().height() / 8) << "no thrust: nearly empty";
}

TEST(ThrustSlider, AGreyFillWhileDisabled) {
    Slider s;
    const QColor enabled = s.slider.fillColor();
    s.slider.setEnabled(false);
    EXPECT_NE(s.slider.fillColor(), enabled);
    EXPECT_GT(s.fillHeight(0), 0) << "the level still shows";
}

TEST(SceneSign, ABoxCentredInTheSignWithItsTitleAndLines) {
    SceneSign sign(QStringLiteral("Pause"), {QStringLiteral("P : reprendre")});
    sign.resize(290, 440);
    const QRect box = sign.box();
    EXPECT_EQ(box.center(), sign.rect().center());
    EXPECT_LT(box.width(), sign.width());
    const QImage shown = renderOverBackground(sign);
    // This point must stay outside the box, while the sign's centre below must lie under it.
    EXPECT_EQ(shown.pixel(5, 5), kBelow) << "the scene shows around the box";
    EXPECT_NE(shown.pixel(box.center()), kBelow) << "the box covers what is under it";
    EXPECT_EQ(sign.accessibleName(), "Pause");
}

TEST(SceneSign, NeverWiderThanTheScene) {
    // Two hundred wide letters cannot fit in 290 pixels, so the box has to be held to the sign's
    // width.
    SceneSign sign(QStringLiteral("Aide"), {QString(200, QLatin1Char('W'))});
    sign.resize(290, 440);
    EXPECT_LE(sign.box().width(), 290);
    EXPECT_GE(sign.box().left(), 0);
}

TEST(GaugeAccessibility, ReadsTheFuelAsThePercentageShownAndCannotBeSet) {
    // This comes before the first query because Qt keeps the interface it has once made for an
    // object.
    installGaugeAccessibility();
    NeedleGauge gauge;
    gauge.setRange(0, 2000);
    gauge.setAccessibleName(QStringLiteral("Carburant"));
    const struct {
        int value;
        const char* text;
        // Percentages are cut, not rounded: 1999 of 2000 is 99.95 and reads 99, and 19 is 0.95 and
        // reads 0. Only a full tank reads 100.
        int percent;
    } cases[] = {{2000, "100 %", 100}, {1999, "99 %", 99}, {1000, "50 %", 50}, {19, "0 %", 0}};
    for (const auto& c : cases) {
        gauge.setValue(c.value);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&gauge);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::ProgressBar);
        EXPECT_TRUE(face->state().readOnly);
        EXPECT_EQ(face->text(QAccessible::Name), "Carburant");
        EXPECT_EQ(face->text(QAccessible::Value), c.text) << c.value;
        QAccessibleValueInterface* value = face->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.percent);
        EXPECT_EQ(value->maximumValue().toInt(), 100);
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        // The value written is always different from the one shown, so a write that got through
        // would move the gauge.
        value->setCurrentValue(c.percent == 100 ? 0 : 100);
        EXPECT_EQ(gauge.value(), c.value) << "a screen reader set the fuel";
    }
}

}  // namespace
