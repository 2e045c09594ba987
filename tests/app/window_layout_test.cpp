/*
 * Builds a fresh TForm1 for each test and compares it with a table of designed positions, a
 * stacking list and the controls' expected starting properties. Some tests read the window as
 * constructed, while those that depend on fonts or on the shown state go through showWindow()
 * first. The labels get special handling because their text is measured in the desktop's own font:
 * FirstPaint objects, installed before the window is shown, record what each watched label
 * measured when its first paint arrived. The last test compares the scene's pixels with the
 * picture it is loaded from.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/clock/gametimer.h"
#include "app/start/shownwhole.h"
#include "app/start/windowicon.h"
#include "app/window/form1.h"
#include "scene/paintbox.h"
#include "scene/pictures.h"
#include "tests/support/controls.h"

namespace {

using jox_test::ui;

// One row of the design. The geometry is x, y, width and height relative to the named parent, not
// to the window: power at (124, 25) in Panel1, itself at (392, 6), stands at (516, 31) in the
// window. Label1 has no row because its size follows its text; SetsUpTheControlsAsDesigned checks
// it.
struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
};

// The layout, as the window's design gives it.
const Placement kLayout[] = {
    {"Shape1", "Form1", {312, 7, 66, 440}},     {"picred", "Form1", {311, 6, 68, 440}},
    {"pic", "Form1", {6, 7, 290, 440}},         {"flam1", "Form1", {134, 45, 9, 27}},
    {"jox", "Form1", {108, 14, 54, 43}},        {"Shape2", "Form1", {344, 9, 1, 439}},
    {"lux", "Form1", {144, 9, 5, 5}},           {"nuagepic", "Form1", {103, 419, 80, 28}},
    {"Image1", "Form1", {633, 414, 45, 45}},    {"base", "Form1", {108, 425, 63, 18}},
    {"module", "Form1", {108, 401, 54, 43}},    {"limite", "Form1", {311, 6, 68, 176}},
    {"Shape3", "Form1", {311, 362, 68, 1}},     {"Panel1", "Form1", {392, 6, 286, 211}},
    {"Panel2", "Form1", {392, 224, 286, 181}},  {"mot", "Panel1", {37, 50, 55, 53}},
    {"gauge", "Panel1", {15, 149, 91, 42}},     {"Label2", "Panel1", {130, 139, 30, 13}},
    {"Label3", "Panel1", {94, 195, 16, 13}},    {"Label4", "Panel1", {6, 194, 29, 13}},
    {"power", "Panel1", {124, 25, 47, 115}},    {"comnew", "Panel1", {216, 174, 50, 24}},
    {"rapport", "Panel2", {16, 59, 254, 83}},   {"StaticText1", "Panel2", {48, 7, 203, 24}},
    {"comdecoll", "Panel2", {94, 147, 94, 26}},
};

class WindowLayout : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so a change one test makes to
    // the window never reaches the next.
    TForm1 form;

    // The window as the player first sees it: shown, and painted once.
    void showWindow() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

// What a widget measured and showed at its first paint.
class FirstPaint : public QObject {
public:
    // The label is borrowed and has to outlive this object, which holds in the test below because
    // the fixture's form is destroyed after the test's local variables.
    explicit FirstPaint(QLabel* label) : label_(label) { label->installEventFilter(this); }

    bool painted() const { return painted_; }
    QSize size() const { return size_; }
    QSize needed() const { return needed_; }

    bool eventFilter(QObject*, QEvent* event) override {
        // A filter runs before the label handles the event, so these are the measurements the
        // first paint is about to use. Later paints are ignored, otherwise a label fitted too late
        // would still look right.
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            size_ = label_->size();
            needed_ = label_->sizeHint();
        }
        // Returning false lets the event go on to the label, which still paints itself.
        return false;
    }

private:
    QLabel* label_;
    bool painted_ = false;
    QSize size_;
    QSize needed_;
};

TEST_F(WindowLayout, HasAFixedClientAreaAndItsCaption) {
    EXPECT_EQ(form.size(), QSize(687, 467));
    // Equal minimum and maximum sizes leave no room to resize, so together with the size above
    // this pins the client area at 687 by 467.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the player cannot resize it";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Atterrissage"));
    EXPECT_EQ(form.pos(), QPoint(256, 145));
    EXPECT_EQ(Form1, &form);
}

// The icon comes once the window has first been painted, not before it shows.
TEST_F(WindowLayout, TakesTheGameIconOnceShown) {
    // The test never calls show() itself: this object is what brings the window up, and it stays
    // alive until the test ends.
    const ShownWhole shown(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Exposure may come before the icon does, so the test keeps events running until the icon is
    // there or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.windowIcon().isNull(); }));
    // QIcon has no equality operator, so the sets of sizes stand in for comparing the icons
    // themselves.
    EXPECT_EQ(form.windowIcon().availableSizes(), gameIcon().availableSizes());
}

TEST_F(WindowLayout, PlacesEveryControlInItsParent) {
    showWindow();
    for (const Placement& p : kLayout) {
        SCOPED_TRACE(p.name);
        // findChild searches the whole tree, so controls inside the panels are found from the
        // form; the parent check below then proves which panel holds them.
        auto* widget = form.findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(p.parent));
        // Comparing with QLatin1String compares the characters; two plain char pointers would
        // compare addresses. Labels in Panel2 take the exact branch.
        if (qobject_cast<QLabel*>(widget) && p.parent == QLatin1String("Panel1")) {
            // Captions may widen to fit this desktop's face, never shrink or move.
            EXPECT_EQ(widget->pos(), p.geometry.topLeft());
            EXPECT_EQ(widget->height(), p.geometry.height());
            // Both bounds count. Label2 is designed 30 wide: if the font needs 34 it must be at
            // least 34 wide, and if the font needs 26 it must still keep 30.
            EXPECT_GE(widget->width(), p.geometry.width());
            EXPECT_GE(widget->width(), widget->sizeHint().width());
        } else {
            EXPECT_EQ(widget->geometry(), p.geometry);
        }
    }
}

TEST_F(WindowLayout, StacksTheSceneInCreationOrderUnderThePanels) {
    QStringList order;
    // Qt keeps children in stacking order, the first at the bottom, so this one list checks both
    // creation order and what covers what. It holds direct children alone, which is why the
    // controls inside the panels are absent; timers and other non-widgets are skipped.
    for (QObject* child : form.children()) {
        if (child->isWidgetType()) {
            order << child->objectName();
        }
    }
    // The ghost flies over the scene, under the craft and all that stands over it.
    const QStringList expected = {"Shape1", "picred", "pic", "flam1", "ghost", "jox", "Shape2",
                                  "lux", "nuagepic", "Image1", "base", "module", "limite", "Shape3",
                                  "Panel1", "Panel2", "helphint",
                                  // The pause sign, the help and its About page, and the
                                  // mute sign, over everything else.
                                  "pausesign", "helpsign", "aboutsign", "mutesign"};
    EXPECT_EQ(order, expected);
}

// The captions and the read-out are measured in the desktop's faces once the window is shown,
// and are already fitted when they are first painted.
TEST_F(WindowLayout, FitsTheTextsToTheFacesBeforeTheirFirstPaint) {
    struct Fitted {
        const char* name;
        bool toItsText;  // the read-out takes its text's size; a caption may only widen
    } const labels[] = {{"Label1", true}, {"Label2", false}, {"Label3", false}, {"Label4", false}};
    std::vector<std::unique_ptr<FirstPaint>> paints;
    for (const Fitted& l : labels) {
        // The filters have to be in place before showWindow(), or the first paint could pass
        // unseen.
        paints.push_back(std::make_unique<FirstPaint>(form.findChild<QLabel*>(l.name)));
    }
    showWindow();
    // An exposed window does not promise that all four labels have painted, so wait for the
    // slowest one before reading any measurement.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(paints.begin(), paints.end(),
                           [](const auto& p) { return p->painted(); });
    }));
    for (std::size_t i = 0; i < paints.size(); ++i) {
        SCOPED_TRACE(labels[i].name);
        const FirstPaint& p = *paints[i];
        if (labels[i].toItsText) {
            EXPECT_EQ(p.size(), p.needed());
        } else {
            EXPECT_GE(p.size().width(), p.needed().width());
        }
    }
}

TEST_F(WindowLayout, SetsUpTheControlsAsDesigned) {
    showWindow();
    auto* label1 = form.findChild<QLabel*>("Label1");
    EXPECT_EQ(label1->text(), "V");
    EXPECT_EQ(label1->pos(), QPoint(177, 68));
    EXPECT_EQ(label1->size(), label1->sizeHint()) << "sizes itself to its text";

    auto* power = form.findChild<QSlider*>("power");
    EXPECT_EQ(power->orientation(), Qt::Vertical);
    EXPECT_EQ(power->minimum(), 0);
    EXPECT_EQ(power->maximum(), 10);
    EXPECT_EQ(power->singleStep(), 1);
    EXPECT_EQ(power->pageStep(), 2);
    EXPECT_EQ(power->value(), 9);
    EXPECT_EQ(power->tickPosition(), QSlider::TicksBothSides);

    // Without a focus policy the button can be clicked and leave the keyboard focus where it was.
    auto* mot = form.findChild<QAbstractButton*>("mot");
    EXPECT_TRUE(mot->isCheckable());
    EXPECT_FALSE(mot->isChecked());
    EXPECT_EQ(mot->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(mot->text(), "Motor");

    auto* rapport = form.findChild<QLabel*>("rapport");
    EXPECT_TRUE(rapport->wordWrap());
    EXPECT_TRUE(rapport->text().isEmpty());

    EXPECT_EQ(form.findChild<QLabel*>("StaticText1")->text(), "Rapport d'alunissage");
    EXPECT_EQ(form.findChild<QPushButton*>("comnew")->text(), "New");
    auto* comdecoll = form.findChild<QPushButton*>("comdecoll");
    EXPECT_EQ(comdecoll->text(), QString::fromUtf8("Décollage"));
    // isHidden() reports the widget's own hidden flag, whatever its parents' state, so it proves
    // the button was hidden explicitly.
    EXPECT_TRUE(comdecoll->isHidden());
    for (const char* name : {"flam1", "nuagepic"}) {
        EXPECT_TRUE(form.findChild<QWidget*>(name)->isHidden()) << name << " hidden by the reset";
    }
}

TEST_F(WindowLayout, RunsTheDescentAndTheLightFromTheStart) {
    struct Timer {
        const char* name;
        int period;
        bool running;
    } timers[] = {
        {"Timer1", 1, true}, {"Timer2", 1000, true}, {"Timer3", 3000, false}, {"Timer4", 1, false}};
    // The window is not shown here: the running timers are already running when the constructor
    // returns.
    for (const Timer& t : timers) {
        auto* timer = form.findChild<GameTimer*>(t.name);
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_EQ(timer->periodMs(), t.period) << t.name;
        EXPECT_EQ(timer->isActive(), t.running) << t.name;
    }
}

// The scene shows the Moon's picture pixel for pixel, on the first paint and on a repaint of
// a small piece, as a tick's repaint does.
TEST_F(WindowLayout, TheSceneShowsTheMoonPixelForPixel) {
    // The picture is cropped from its top left corner to the scene's size, never scaled. Both
    // sides are converted to RGB32 so that a difference in pixel format cannot make equal pictures
    // compare unequal.
    const QImage moon = loadPicture(QStringLiteral("lune"))
                            .copy(0, 0, ui(form).pic->width(), ui(form).pic->height())
                            .convertToFormat(QImage::Format_RGB32);
    for (const QRect piece : {ui(form).pic->rect(), QRect(130, 30, 30, 50)}) {
        // grab() renders pic and its own children. The craft and the flame are children of the
        // form, so they do not appear over the Moon here.
        const QImage shown =
            ui(form).pic->grab(piece).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, moon.copy(piece)) << piece.x() << "," << piece.y();
    }
}

}  // namespace
