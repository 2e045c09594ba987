#include "app/form1.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "ambient/weblink.h"
#include "app/fonts.h"
#include "app/gametimer.h"
#include "app/handlerguard.h"
#include "app/regional.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/pictures.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"

TForm1* Form1 = nullptr;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);

template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

ShapeControl* shape(QWidget* parent, const char* name, ShapeControl::Kind kind, QRect box) {
    return place(new ShapeControl(kind, parent), name, box.x(), box.y(), box.width(), box.height());
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect box) {
    QLabel* l = place(new QLabel(text, parent), name, box.x(), box.y(), box.width(), box.height());
    // Labels fill their rectangle with the parent's colour.
    l->setAutoFillBackground(true);
    return l;
}

// The small captions keep their designed box, widened where this desktop's face needs more
// room than the original one did, so that no letter is cut off.
void fitCaption(QLabel* caption) {
    const QSize needed = caption->sizeHint();
    caption->resize(std::max(caption->width(), needed.width()), caption->height());
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Atterrissage"));
    setWindowIcon(QPixmap::fromImage(readBitmap(QStringLiteral(":/icon/jox.bmp"))));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(687, 467);
    move(256, 145);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFont(gameFont(11));

    buildScene();
    buildControlsPanel();
    buildReportPanel();
    buildTimers();
    bindHandlers();
    readDecimalSeparator();

    FormCreate();
    power->setFocus();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::buildScene() {
    using K = ShapeControl::Kind;
    using P = ShapeControl::Pen;
    using F = ShapeControl::Fill;

    Shape1 = shape(this, "Shape1", K::Rectangle, {312, 7, 66, 440});
    Shape1->setPen(P::Solid, Qt::black);
    Shape1->setFill(F::Solid, Qt::black);

    picred = place(new PaintBox(this), "picred", 311, 6, 68, 440);
    picred->setColor(Qt::white);

    pic = place(new PaintBox(this), "pic", 6, 7, 290, 440);
    pic->setColor(palette().color(QPalette::Window));
    // The scene's handler fills the whole box, so the window need not paint below it when the
    // craft moves over it.
    pic->setAttribute(Qt::WA_OpaquePaintEvent);
    pic->setPaintHandler([this](QPainter& painter) {
        runHandler(QStringLiteral("onpicpaint"), [&] { onpicpaint(painter); });
    });

    flam1 = shape(this, "flam1", K::Ellipse, {134, 45, 9, 27});
    flam1->setPen(P::None, Qt::black);
    flam1->setFill(F::Solid, kAqua);

    jox = place(new ImageControl(this), "jox", 108, 14, 54, 43);

    Shape2 = shape(this, "Shape2", K::Rectangle, {344, 9, 1, 439});
    Shape2->setPen(P::Dotted, kLime);
    Shape2->setFill(F::None, kLime);

    lux = shape(this, "lux", K::Circle, {144, 9, 5, 5});
    lux->setPen(P::Solid, Qt::black);
    lux->setFill(F::Solid, Qt::red);

    nuagepic = place(new ImageControl(this), "nuagepic", 103, 419, 80, 28);
    Image1 = place(new ImageControl(this), "Image1", 633, 414, 45, 45);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QString::fromLatin1(ambient::kMakerAddress));
    base = place(new ImageControl(this), "base", 108, 425, 63, 18);
    module = place(new ImageControl(this), "module", 108, 401, 54, 43);

    limite = shape(this, "limite", K::Rectangle, {311, 6, 68, 98});
    limite->setPen(P::Dotted, kGreen);
    limite->setFill(F::BackwardDiagonal, kGreen);

    Shape3 = shape(this, "Shape3", K::Rectangle, {311, 362, 68, 1});
    Shape3->setPen(P::Dotted, kGreen);
    Shape3->setFill(F::None, kGreen);
}

void TForm1::buildControlsPanel() {
    Panel1 = place(new BevelPanel(this), "Panel1", 392, 6, 286, 211);

    Label1 = place(new ReadoutLabel(QStringLiteral("V"), Panel1), "Label1", 177, 68, 13, 24);
    Label1->setAutoFillBackground(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(gameFont(19));
    Label1->adjustSize();

    mot = place(new QToolButton(Panel1), "mot", 37, 50, 55, 53);
    mot->setText(QStringLiteral("Motor"));
    mot->setCheckable(true);
    mot->setFocusPolicy(Qt::NoFocus);
    mot->setFont(gameFont(16, true));
    setTextColor(mot, Qt::red);

    gauge = place(new NeedleGauge(Panel1), "gauge", 15, 149, 91, 42);
    gauge->setBackColor(palette().color(QPalette::Button));
    gauge->setForeColor(kNavy);
    gauge->setDialColor(Qt::yellow);
    gauge->setFont(gameFont(11));
    gauge->setValue(flight::layout::kFuelMax);

    Label2 = label(Panel1, "Label2", QStringLiteral("Power"), {130, 139, 30, 13});
    Label3 = label(Panel1, "Label3", QStringLiteral("Full"), {94, 195, 16, 13});
    Label4 = label(Panel1, "Label4", QStringLiteral("Empty"), {6, 194, 29, 13});
    for (QLabel* caption : {Label2, Label3, Label4}) {
        fitCaption(caption);
    }

    power = place(new QSlider(Qt::Vertical, Panel1), "power", 124, 25, 47, 115);
    power->setRange(flight::layout::kSliderMin, flight::layout::kSliderMax);
    power->setSingleStep(1);
    power->setPageStep(2);
    power->setTickPosition(QSlider::TicksBothSides);
    power->setTickInterval(1);
    // Position 0, full thrust, is at the top; the keys and the wheel move the thumb the way
    // they point.
    power->setInvertedAppearance(true);
    power->setInvertedControls(true);
    power->setValue(flight::layout::kSliderStart);
    power->setFocusPolicy(Qt::StrongFocus);

    comnew = place(new QPushButton(QStringLiteral("New"), Panel1), "comnew", 216, 174, 50, 24);
    comnew->setAutoDefault(true);
}

void TForm1::buildReportPanel() {
    Panel2 = place(new BevelPanel(this), "Panel2", 392, 224, 286, 181);

    rapport = label(Panel2, "rapport", QString(), {16, 59, 254, 83});
    rapport->setWordWrap(true);
    rapport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rapport->setFont(gameFont(16));
    setTextColor(rapport, Qt::red);

    StaticText1 =
        label(Panel2, "StaticText1", QStringLiteral("Rapport d'alunissage"), {48, 7, 203, 24});
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setLineWidth(1);
    StaticText1->setFont(gameFont(16));

    comdecoll =
        place(new QPushButton(QStringLiteral("Décollage"), Panel2), "comdecoll", 94, 147, 94, 26);
    comdecoll->setAutoDefault(true);
    comdecoll->setFont(gameFont(16, true));
    setTextColor(comdecoll, Qt::red);
    comdecoll->hide();

    setTabOrder(power, comnew);
    setTabOrder(comnew, comdecoll);
}

void TForm1::buildTimers() {
    Timer1 = new GameTimer(QStringLiteral("Timer1"), 1, this);
    Timer2 = new GameTimer(QStringLiteral("Timer2"), 1000, this);
    Timer3 = new GameTimer(QStringLiteral("Timer3"), 3000, this);
    Timer4 = new GameTimer(QStringLiteral("Timer4"), 1, this);
    Timer1->start();
    Timer2->start();
}

void TForm1::bindHandlers() {
    // The timers already run through the error guard; the handler then mirrors.
    Timer1->setHandler([this] { Timer1Timer(); });
    Timer2->setHandler([this] { Timer2Timer(); });
    Timer3->setHandler([this] { Timer3Timer(); });
    Timer4->setHandler([this] { Timer4Timer(); });
    connect(Image1, &ImageControl::clicked, this,
            [this] { runHandler(QStringLiteral("ontroskclick"), [this] { ontroskclick(); }); });
    connect(power, &QSlider::valueChanged, this, [this](int position) {
        handle("onpowchange", [this, position] { flight_.moveSlider(position); });
    });
    connect(mot, &QToolButton::toggled, this,
            [this](bool down) { handle("mot", [this, down] { flight_.setEngine(down); }); });
    connect(comnew, &QPushButton::clicked, this,
            [this] { handle("comnewClick", [this] { flight_.comnewClick(); }); });
    connect(comdecoll, &QPushButton::clicked, this,
            [this] { handle("comdecollClick", [this] { flight_.comdecollClick(); }); });
}

template <typename Fn>
void TForm1::handle(const char* name, Fn&& fn) {
    runHandler(QLatin1String(name), [this, &fn] {
        fn();
        mirror();
    });
}

void TForm1::FormCreate() {
    handle("FormCreate", [this] {
        flight_.FormCreate();
        drawFixedPictures();
    });
}

// The logo, the cloud and the Moon never change: the reset draws them, and the scene keeps
// the Moon ready for every paint rather than decoding it each time. It keeps it with its
// palette, a quarter of the memory of 32-bit pixels, and a tick's repaint converts only the
// few pixels it redraws.
void TForm1::drawFixedPictures() {
    Image1->draw(loadPicture(QStringLiteral("trosk")));
    nuagepic->draw(loadPicture(QStringLiteral("nuage")));
    lune_ = loadPicture(QStringLiteral("lune"));
    pic->update();
}

void TForm1::onpowchange() {
    handle("onpowchange", [this] { flight_.moveSlider(power->value()); });
}

void TForm1::comnewClick() {
    comnew->click();
}

void TForm1::comdecollClick() {
    if (comdecoll->isVisible()) {
        comdecoll->click();
    }
}

void TForm1::Timer1Timer() {
    handle("Timer1Timer", [this] { flight_.Timer1Timer(); });
}

void TForm1::Timer2Timer() {
    handle("Timer2Timer", [this] { flight_.Timer2Timer(); });
}

void TForm1::Timer3Timer() {
    handle("Timer3Timer", [this] { flight_.Timer3Timer(); });
}

void TForm1::Timer4Timer() {
    handle("Timer4Timer", [this] { flight_.Timer4Timer(); });
}

void TForm1::ontroskclick() {
    ambient::openurl(QString::fromLatin1(ambient::kMakerAddress));
}

void TForm1::onpicpaint(QPainter& painter) {
    const QColor before = pic->color();
    // The Moon's picture covers the whole box, so the framed rectangle below it never shows:
    // it is drawn only when the picture does not reach every edge. The first paint turns the
    // box black, which asks for one more paint only where that rectangle shows.
    if (lune_.rect().contains(pic->rect())) {
        pic->setColorUnseen(Qt::black);
    } else {
        pic->setColor(Qt::black);
        painter.setPen(Qt::black);
        painter.setBrush(before);
        painter.drawRect(0, 0, pic->width() - 1, pic->height() - 1);
    }
    painter.drawImage(0, 0, lune_);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        readDecimalSeparator();
    }
    QWidget::changeEvent(event);
}

void TForm1::readDecimalSeparator() {
    regionalDecimalSeparator = decimalSeparatorOf(locale());
    flight_.setDecimalSeparator(regionalDecimalSeparator);
}
