// The window as screen readers find it through the toolkit, without any bus: a frame that lists
// only what says something, the altitude in metres that falls with the craft, and the logo a
// link whose action does what a click does. The offscreen platform has no accessibility bridge
// to carry events: the AT-SPI test (screen_reader_atspi.py) sees the altitude told as it falls.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/window/form1.h"
#include "app/window/form1accessible.h"
#include "flight/flight.h"
#include "tests/support/browser.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

QAccessibleInterface* faceOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr) {
        ADD_FAILURE() << "no accessible face for " << object->objectName().toStdString();
    }
    return face;
}

// Every interface below `root`, by walking its children as a screen reader does.
void collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& all) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        ASSERT_NE(child, nullptr) << "child " << i << " of "
                                  << root->text(QAccessible::Name).toStdString();
        EXPECT_EQ(root->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), root->object());
        all.push_back(child);
        collect(child, all);
    }
}

TEST(WindowAccessibility, AFrameThatListsOnlyWhatSaysSomething) {
    TForm1 form;
    form.show();
    QAccessibleInterface* frame = faceOf(&form);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Atterrissage");

    std::vector<QAccessibleInterface*> all;
    collect(frame, all);
    for (QAccessibleInterface* face : all) {
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(face->role() == QAccessible::Client && name.isEmpty())
            << "an unnamed filler: " << face->object()->objectName().toStdString();
        EXPECT_FALSE(face->role() == QAccessible::Graphic && name.isEmpty())
            << "an unnamed picture: " << face->object()->objectName().toStdString();
    }
    const auto listed = [&](QWidget* widget) {
        return std::any_of(all.begin(), all.end(),
                           [&](QAccessibleInterface* f) { return f->object() == widget; });
    };
    const auto& c = ui(form);
    for (QWidget* decoration :
         std::initializer_list<QWidget*>{c.Shape1, c.Shape2, c.Shape3, c.limite, c.flam1, c.lux,
                                         c.jox, c.nuagepic, c.base, c.module}) {
        EXPECT_FALSE(listed(decoration)) << decoration->objectName().toStdString();
    }
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    } told[] = {
        {c.pic, QAccessible::Graphic, "Scène"},
        {c.picred, QAccessible::StaticText, "Altitude"},
        {c.Image1, QAccessible::Link, "Logo"},
        {c.Panel1, QAccessible::Grouping, "Commandes"},
        {c.Panel2, QAccessible::Grouping, "Rapport d'alunissage"},
        {c.gauge, QAccessible::ProgressBar, "Carburant"},
        {c.mot, QAccessible::CheckBox, "Motor"},
        {c.power, QAccessible::Slider, "Power"},
        {c.comnew, QAccessible::Button, "New"},
        {c.comdecoll, QAccessible::Button, "Décollage"},
    };
    for (const auto& t : told) {
        EXPECT_TRUE(listed(t.widget)) << t.name;
        QAccessibleInterface* face = faceOf(t.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), t.role) << t.name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(t.name));
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty()) << t.name;
    }
}

TEST(WindowAccessibility, TheAltitudeFallsInMetresFromTheTopToTheGround) {
    TForm1 form;
    QAccessibleInterface* face = faceOf(ui(form).picred);
    ASSERT_NE(face, nullptr);
    QAccessibleValueInterface* altitude = face->valueInterface();
    ASSERT_NE(altitude, nullptr);
    EXPECT_TRUE(face->state().readOnly);
    // The craft's top starts at the scene's top, 7, and the ground line is at 400.
    EXPECT_EQ(altitude->currentValue().toInt(), 393);
    EXPECT_EQ(face->text(QAccessible::Value), "393 m");
    EXPECT_EQ(altitude->minimumValue().toInt(), 0);
    // The column's top stands for a craft four scene heights above the scene's top.
    EXPECT_EQ(altitude->maximumValue().toInt(), 393 + 4 * 440);

    int changes = 0;
    int last = 393;
    while (ui(form).Timer1->isActive()) {
        ui(form).Timer1->deliverTick();
        const float ypos = form.flight().vars().ypos;
        const int metres = altitude->currentValue().toInt();
        ASSERT_LE(metres, last) << "the altitude rose in a free fall";
        EXPECT_NEAR(metres, 393 - ypos, 0.5f) << "at ypos " << ypos;
        changes += metres != last;
        last = metres;
    }
    // The free fall ends with the craft's top just past the ground line.
    EXPECT_EQ(altitude->currentValue().toInt(), 0);
    EXPECT_EQ(face->text(QAccessible::Value), "0 m");
    EXPECT_GT(changes, 300) << "the reading moves metre by metre";

    altitude->setCurrentValue(200);
    EXPECT_EQ(altitude->currentValue().toInt(), 0) << "a screen reader moved the craft";

    // New puts the craft back at the top.
    ui(form).comnew->click();
    EXPECT_EQ(altitude->currentValue().toInt(), 393);
}

TEST(WindowAccessibility, TheLogoIsALinkWhosePressOpensTheMakersSite) {
    TForm1 form;
    form.show();
    QAccessibleInterface* logo = faceOf(ui(form).Image1);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->role(), QAccessible::Link);
    QAccessibleActionInterface* actions = logo->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->localizedActionName(QAccessibleActionInterface::pressAction()),
              "Ouvrir le site du fabricant");
    StandInBrowser browser;
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(browser.opened.size(), 1);
    QTest::mouseClick(ui(form).Image1, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0], browser.opened[1]) << "the action opens what a click opens";
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(browser.opened.size(), 2) << "an action the logo does not offer did something";
}

}  // namespace
