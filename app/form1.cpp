#include "app/form1.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "ambient/weblink.h"
#include "app/application.h"
#include "app/controlhints.h"
#include "app/fontpages.h"
#include "app/fonts.h"
#include "app/gamehelp.h"
#include "app/gametimer.h"
#include "app/handlerguard.h"
#include "app/keyboard.h"
#include "app/pause.h"
#include "app/placement.h"
#include "app/recorder.h"
#include "app/regional.h"
#include "app/replayer.h"
#include "app/showme.h"
#include "app/ticksfirst.h"
#include "app/windowicon.h"
#include "flight/lookahead.h"
#include "scene/bevelpanel.h"
#include "scene/imagecontrol.h"
#include "scene/motorbutton.h"
#include "scene/needlegauge.h"
#include "scene/paintbox.h"
#include "scene/pictures.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"
#include "scene/thrustslider.h"

TForm1* Form1 = nullptr;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);

namespace layout = flight::layout;

template <typename W>
W* place(W* widget, const char* name, const layout::Box& box) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(box.left, box.top, box.width, box.height);
    return widget;
}

ShapeControl* shape(QWidget* parent, const char* name, ShapeControl::Kind kind,
                    const layout::Box& box) {
    return place(new ShapeControl(kind, parent), name, box);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const layout::Box& box) {
    QLabel* l = place(new QLabel(text, parent), name, box);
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(layout::Form1.width, layout::Form1.height);
    placeOnScreen(this, QPoint(layout::Form1.left, layout::Form1.top));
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
    pause_ = new GamePause(*this);
    help_ = new GameHelp(*this, *pause_);
    keys_ = new GameKeys(*this, *pause_, *help_);
    showMe_ = new ShowMe(*this);
    connect(help_, &GameHelp::showMeAsked, this, [this] {
        upToDate();
        runHandler("showme", [this] { showMe_->start(); });
    });
    describeControls(*this);
    readDecimalSeparator();

    FormCreate();
    sleepThroughQuietTicks();
    power->setFocus();
    QTimer::singleShot(0, this, &TForm1::fitToFaces);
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

    Shape1 = shape(this, "Shape1", K::Rectangle, layout::Shape1);
    Shape1->setPen(P::Solid, Qt::black);
    Shape1->setFill(F::Solid, Qt::black);

    picred = place(new PaintBox(this), "picred", layout::picred);
    picred->setColor(Qt::white);

    pic = place(new PaintBox(this), "pic", layout::pic);
    pic->setColor(palette().color(QPalette::Window));
    // The scene's handler fills the whole box, so the window need not paint below it when the
    // craft moves over it.
    pic->setAttribute(Qt::WA_OpaquePaintEvent);
    pic->setPaintHandler(
        [this](QPainter& painter) { runHandler("onpicpaint", [&] { onpicpaint(painter); }); });
    // What onpicpaint paints where the Moon covers the box, for the craft's moves over it.
    pic->setPixelSource([this](QImage& canvas, QPoint at, const QRect& area) {
        return lune_.rect().contains(pic->rect()) && lune_.fillPiece(canvas, at, area);
    });

    flam1 = shape(this, "flam1", K::Ellipse, layout::flam1);
    flam1->setPen(P::None, Qt::black);
    flam1->setFill(F::Solid, kAqua);

    jox = place(new ImageControl(this), "jox", layout::jox);

    Shape2 = shape(this, "Shape2", K::Rectangle, layout::Shape2);
    Shape2->setPen(P::Dotted, kLime);
    Shape2->setFill(F::None, kLime);

    lux = shape(this, "lux", K::Circle, layout::lux);
    lux->setPen(P::Solid, Qt::black);
    lux->setFill(F::Solid, Qt::red);

    nuagepic = place(new ImageControl(this), "nuagepic", layout::nuagepic);
    Image1 = place(new ImageControl(this), "Image1", layout::Image1);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QString::fromLatin1(ambient::kMakerAddress));
    base = place(new ImageControl(this), "base", layout::base);
    module = place(new ImageControl(this), "module", layout::module);

    limite = shape(this, "limite", K::Rectangle, layout::limite);
    limite->setPen(P::Dotted, kGreen);
    limite->setFill(F::BackwardDiagonal, kGreen);

    Shape3 = shape(this, "Shape3", K::Rectangle, layout::Shape3);
    Shape3->setPen(P::Dotted, kGreen);
    Shape3->setFill(F::None, kGreen);
}

void TForm1::buildControlsPanel() {
    Panel1 = place(new BevelPanel(this), "Panel1", layout::Panel1);

    Label1 = place(new ReadoutLabel(QStringLiteral("V"), Panel1), "Label1", layout::Label1);
    Label1->setAutoFillBackground(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(readoutFont(19));

    mot = place(new MotorButton(Panel1), "mot", layout::mot);
    mot->setText(QStringLiteral("Motor"));
    mot->setFont(gameFont(16, true));
    setTextColor(mot, Qt::red);

    gauge = place(new NeedleGauge(Panel1), "gauge", layout::gauge);
    gauge->setBackColor(palette().color(QPalette::Button));
    gauge->setForeColor(kNavy);
    gauge->setDialColor(Qt::yellow);
    gauge->setFont(gameFont(11));
    gauge->setRange(0, layout::kFuelMax);
    gauge->setValue(layout::kFuelMax);

    Label2 = label(Panel1, "Label2", QStringLiteral("Power"), layout::Label2);
    Label3 = label(Panel1, "Label3", QStringLiteral("Full"), layout::Label3);
    Label4 = label(Panel1, "Label4", QStringLiteral("Empty"), layout::Label4);

    power = place(new ThrustSlider(Panel1), "power", layout::power);
    power->setRange(layout::kSliderMin, layout::kSliderMax);
    power->setSingleStep(1);
    power->setPageStep(2);
    power->setTickPosition(QSlider::TicksBothSides);
    power->setTickInterval(1);
    // Position 0, full thrust, is at the top; the keys and the wheel move the thumb the way
    // they point.
    power->setInvertedAppearance(true);
    power->setInvertedControls(true);
    power->setValue(layout::kSliderStart);
    power->setFocusPolicy(Qt::StrongFocus);

    comnew = place(new QPushButton(QStringLiteral("New"), Panel1), "comnew", layout::comnew);
    comnew->setAutoDefault(true);
}

void TForm1::buildReportPanel() {
    Panel2 = place(new BevelPanel(this), "Panel2", layout::Panel2);

    rapport = label(Panel2, "rapport", QString(), layout::rapport);
    rapport->setWordWrap(true);
    rapport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rapport->setFont(gameFont(16));
    setTextColor(rapport, Qt::red);

    StaticText1 =
        label(Panel2, "StaticText1", QStringLiteral("Rapport d'alunissage"), layout::StaticText1);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setLineWidth(1);
    StaticText1->setFont(gameFont(16));

    comdecoll =
        place(new QPushButton(QStringLiteral("Décollage"), Panel2), "comdecoll", layout::comdecoll);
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

// The descent and the climb tell their timers how many of their next ticks would show
// nothing new; a replay acts on whatever round its script says, so it is woken for each.
void TForm1::sleepThroughQuietTicks() {
    const auto quietAhead = [this](flight::Step step) {
        return [this, step](int limit) {
            const flight::Board& b = flight_.board();
            if (replaying() || (b.timer1 && b.timer4)) {
                return 0;
            }
            return flight::quietSteps(flight_, step, limit);
        };
    };
    Timer1->setQuietAhead(quietAhead(&flight::Flight::Timer1Timer));
    Timer4->setQuietAhead(quietAhead(&flight::Flight::Timer4Timer));
    ticksFirst_ = std::make_unique<TicksFirst>([this] { upToDate(); });
    QCoreApplication::instance()->installNativeEventFilter(ticksFirst_.get());
}

void TForm1::upToDate() {
    Timer1->catchUp();
    Timer4->catchUp();
}

// One road per event: each signal goes straight to the handler of the game's name.
void TForm1::bindHandlers() {
    connect(Timer1, &GameTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &GameTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &GameTimer::timeout, this, &TForm1::Timer3Timer);
    connect(Timer4, &GameTimer::timeout, this, &TForm1::Timer4Timer);
    connect(Image1, &ImageControl::clicked, this, &TForm1::ontroskclick);
    connect(power, &QSlider::valueChanged, this, &TForm1::onpowchange);
    connect(mot, &QToolButton::toggled, this, &TForm1::motClick);
    connect(comnew, &QPushButton::clicked, this, &TForm1::comnewClick);
    connect(comdecoll, &QPushButton::clicked, this, &TForm1::comdecollClick);
}

// The captions and the read-out are sized to their text in this desktop's faces. Reading the
// font configuration and the faces takes longer than all the rest of the window's making, so
// the window is shown first, in its designed boxes, and fitted once the event loop runs: that
// is before the window's first paint, which waits for the window system to say it is on the
// screen.
void TForm1::fitToFaces() {
    for (QLabel* caption : {Label2, Label3, Label4}) {
        fitCaption(caption);
    }
    Label1->fitToText();
}

void TForm1::FormCreate() {
    runHandler("FormCreate", [this] {
        mirror(flight_.FormCreate());
        drawFixedPictures();
    });
}

// The logo, the cloud and the Moon never change: the reset draws them, and the scene keeps
// the Moon ready for every paint rather than decoding it each time. It keeps it as runs of
// one colour, a seventh of its palette bytes, and a tick's repaint turns only the few pixels
// it redraws into plain ones.
void TForm1::drawFixedPictures() {
    Image1->draw(loadPicture(QStringLiteral("trosk")));
    nuagepic->draw(loadPicture(QStringLiteral("nuage")));
    lune_ = RunPicture(loadPicture(QStringLiteral("lune")));
    pic->update();
}

void TForm1::onpowchange() {
    upToDate();
    runHandler("onpowchange", [this] { mirror(flight_.moveSlider(power->value())); });
    played({replay::Verb::Slider, power->value()});
}

void TForm1::motClick() {
    upToDate();
    runHandler("motClick", [this] { mirror(flight_.setEngine(mot->isChecked())); });
    played({mot->isChecked() ? replay::Verb::EngineOn : replay::Verb::EngineOff});
}

void TForm1::comnewClick() {
    pause_->end();  // a new descent is never paused
    // After the pause's end: its timers count their quiet ticks from the flight that New ends.
    upToDate();
    runHandler("comnewClick", [this] { mirror(flight_.comnewClick()); });
    played({replay::Verb::New});
}

void TForm1::comdecollClick() {
    upToDate();
    runHandler("comdecollClick", [this] { mirror(flight_.comdecollClick()); });
    played({replay::Verb::Takeoff});
}

void TForm1::Timer1Timer() {
    flightTick("Timer1Timer", &flight::Flight::Timer1Timer);
}

void TForm1::Timer2Timer() {
    upToDate();
    runHandler("Timer2Timer", [this] { mirror(flight_.Timer2Timer()); });
}

void TForm1::Timer3Timer() {
    upToDate();
    runHandler("Timer3Timer", [this] { mirror(flight_.Timer3Timer()); });
}

void TForm1::Timer4Timer() {
    flightTick("Timer4Timer", &flight::Flight::Timer4Timer);
}

// A tick of the descent or the take-off. It was delivered, so it counts as a round for the
// recording and the replay even when its handler failed.
void TForm1::flightTick(const char* name, const flight::Events& (flight::Flight::*handler)()) {
    bool reported = false;
    runHandler(name, [this, handler, &reported] {
        const flight::Events& step = (flight_.*handler)();
        mirror(step);
        reported = step.wrote(flight::kRapport);
    });
    ticked(reported);
}

void TForm1::startRecording(const QString& path) {
    recorder_ = std::make_unique<Recorder>(path, [](const QString& message) {
        QString line = message;
        line[0] = line[0].toLower();  // "jox: cannot write ...", as a command-line tool says it
        std::fprintf(stderr, "jox: %s\n", qUtf8Printable(line));
        reportError(message);
    });
}

void TForm1::stopRecording() {
    upToDate();  // the rounds flown up to now belong to the recording
    recorder_.reset();
}

void TForm1::startReplay(std::vector<replay::Command> script) {
    upToDate();
    delete replayer_;
    replayer_ = new Replayer(*this, std::move(script));
    replayer_->begin();
}

bool TForm1::replaying() const {
    return replayer_ != nullptr && replayer_->playing();
}

// The player's hand, or the replay's: the replay tells them apart, and the recording keeps
// both, so that a replayed flight the player took over is recorded whole.
void TForm1::played(const replay::Command& action) {
    if (replayer_ != nullptr) {
        replayer_->input();
        showMe_->follow();
    }
    if (recorder_) {
        recorder_->action(action);
    }
}

void TForm1::ticked(bool reported) {
    if (recorder_) {
        recorder_->round();
        if (reported && !flight_.board().rapport.empty()) {
            recorder_->note(flight_.board().rapport);
        }
    }
    if (replayer_ != nullptr) {
        replayer_->round();
        showMe_->follow();
    }
}

void TForm1::ontroskclick() {
    // What the browser makes of the address is its own affair: the result is not looked at.
    runHandler("ontroskclick",
               [] { ambient::openurl(QString::fromLatin1(ambient::kMakerAddress)); });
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
    lune_.draw(painter, QPoint(0, 0), pic->paintRegion());
}

void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!iconAsked_) {
        // The icon theme's lookup reads the theme's indexes and the built-in icon decodes
        // eight pictures: more than a quarter of the start-up's work, which the window's
        // first showing need not wait for. The desktop takes the icon a moment after the
        // window is first painted, when it is on the screen; what the start-up freed goes back
        // then too, with the pages of the faces that first paint drew its text from. It is the
        // application's icon, so that the window that shows the game takes it, be it this one
        // or the one that draws it scaled on a small screen.
        iconAsked_ = true;
        QTimer::singleShot(0, this, [] {
            applyGameIcon();
            releaseFontPages();
            JoxApplication::releaseFreedHeap();
        });
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        readDecimalSeparator();
    }
    QWidget::changeEvent(event);
}

void TForm1::readDecimalSeparator() {
    flight_.setDecimalSeparator(decimalSeparatorOf(locale()));
}
