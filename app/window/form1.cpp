#include "app/window/form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "ambient/weblink.h"
#include "app/play/driver.h"
#include "app/play/handlerguard.h"
#include "app/play/roundlog.h"
#include "app/play/showme.h"
#include "app/window/bestnotice.h"
#include "app/window/fonts.h"
#include "app/window/gamehelp.h"
#include "app/window/gamekeys.h"
#include "app/window/ghostflight.h"
#include "app/window/logbookview.h"
#include "app/window/pause.h"
#include "app/window/placement.h"
#include "app/window/regional.h"
#include "app/window/soundswitch.h"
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

// The caption's colour while the control can be used: greyed out, it takes the style's
// greyed text like any other.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::Text, color);
    }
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
    installAccessibility();
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Atterrissage"));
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
    buildPlay();
    bindHandlers();
    describeControls();
    readDecimalSeparator();

    FormCreate();
    power->setFocus();
    QTimer::singleShot(0, this, &TForm1::fitToFaces);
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

    Label1 = place(new ReadoutLabel(tr("V"), Panel1), "Label1", layout::Label1);
    Label1->setAutoFillBackground(true);
    Label1->setFont(readoutFont(19));

    mot = place(new MotorButton(Panel1), "mot", layout::mot);
    mot->setText(tr("Motor"));
    mot->setFont(gameFont(16, true));
    setTextColor(mot, Qt::red);

    gauge = place(new NeedleGauge(Panel1), "gauge", layout::gauge);
    gauge->setBackColor(palette().color(QPalette::Button));
    gauge->setForeColor(kNavy);
    gauge->setDialColor(Qt::yellow);
    gauge->setFont(gameFont(11));
    gauge->setRange(0, layout::kFuelMax);
    gauge->setValue(layout::kFuelMax);

    Label2 = label(Panel1, "Label2", tr("Power"), layout::Label2);
    Label3 = label(Panel1, "Label3", tr("Full"), layout::Label3);
    Label4 = label(Panel1, "Label4", tr("Empty"), layout::Label4);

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

    comnew = place(new QPushButton(tr("New"), Panel1), "comnew", layout::comnew);
    comnew->setAutoDefault(true);
}

void TForm1::buildReportPanel() {
    Panel2 = place(new BevelPanel(this), "Panel2", layout::Panel2);

    rapport = label(Panel2, "rapport", QString(), layout::rapport);
    rapport->setWordWrap(true);
    rapport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rapport->setFont(gameFont(16));
    setTextColor(rapport, Qt::red);

    StaticText1 = label(Panel2, "StaticText1", tr("Rapport d'alunissage"), layout::StaticText1);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setLineWidth(1);
    StaticText1->setFont(gameFont(16));

    comdecoll = place(new QPushButton(tr("Décollage"), Panel2), "comdecoll", layout::comdecoll);
    comdecoll->setAutoDefault(true);
    comdecoll->setFont(gameFont(16, true));
    setTextColor(comdecoll, Qt::red);
    comdecoll->hide();

    // While Show me plays, between the panel's title and the report.
    demonotice = place(new QLabel(tr("Démonstration : le jeu vole seul"), Panel2), "demonotice",
                       layout::Box{16, 33, 254, 22});
    demonotice->setAlignment(Qt::AlignCenter);
    demonotice->setFont(gameFont(13, true));
    setTextColor(demonotice, Qt::darkBlue);
    demonotice->setToolTip(
        tr("Le meilleur vol trouvé sur les règles du jeu. Une commande de vol vous rend la main."));
    demonotice->hide();

    // The one word of the window that says where the keys are told, below the report.
    helphint = place(new QLabel(tr("F1 : aide et touches"), this), "helphint",
                     layout::Box{392, 436, 230, 16});
    helphint->setFont(gameFont(11));
    setTextColor(helphint, QColor(64, 64, 64));

    setTabOrder(power, comnew);
    setTabOrder(comnew, comdecoll);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

// The driver, the pause and the help, the keys and Show me: what stands between the
// controls and the flight.
void TForm1::buildPlay() {
    driver_ = new Driver(this);
    driver_->setMirror([this](const flight::Events& step) {
        mirror(step);
        tellAltitude();
    });
    pause_ = new GamePause(*driver_, *pic, this);
    connect(pause_, &GamePause::changed, this, [this](bool on) { setFlightControlsEnabled(!on); });
    connect(driver_, &Driver::descentStarting, pause_, &GamePause::end);
    help_ = new GameHelp(*pause_, *pic, this);
    showMe_ = new ShowMe(*driver_);
    connect(help_, &GameHelp::showMeAsked, showMe_, &ShowMe::start);
    connect(showMe_, &ShowMe::playingChanged, demonotice, &QWidget::setVisible);
    // The logbook says on standard error what it could not do; the window shows it too.
    roundLog_ = new RoundLog(
        *driver_, [](const QString& message) { showError(message); }, this);
    bestNotice_ = new BestNotice(*pic, this);
    connect(roundLog_, &RoundLog::kept, bestNotice_, &BestNotice::say);
    logbookView_ = new LogbookView(roundLog_->book(), *pause_, *this, this);
    connect(logbookView_, &LogbookView::watchAsked, driver_, &Driver::startReplayAfresh);
    ghost_ = new GhostFlight(*driver_, roundLog_->book(), *jox, this);
    connect(roundLog_, &RoundLog::kept, ghost_, &GhostFlight::kept);
    keys_ = new GameKeys(*this, *driver_, *pause_, *help_, *logbookView_, *ghost_, *power);
    // The sounds follow every step, Show me's and a replay's too; the pause (and the help,
    // which pauses) holds them.
    sound_ = new SoundSwitch(*pic, this);
    connect(driver_, &Driver::stepped, this, [this](const flight::Events& step) {
        sound_->sound().follow(driver_->flight().board(), step);
    });
    connect(pause_, &GamePause::changed, this, [this](bool on) { sound_->sound().setPaused(on); });
    connect(keys_, &GameKeys::muteAsked, sound_, &SoundSwitch::toggle);
    connect(this, &TForm1::firstPainted, sound_, &SoundSwitch::windowPainted);
}

void TForm1::setFlightControlsEnabled(bool enabled) {
    mot->setEnabled(enabled);
    power->setEnabled(enabled);
    comdecoll->setEnabled(enabled);
}

void TForm1::upToDate() {
    driver_->upToDate();
}

const flight::Flight& TForm1::flight() const {
    return driver_->flight();
}

// One road per event: each signal goes straight to the handler of the game's name.
void TForm1::bindHandlers() {
    connect(&driver_->timer(Tick::Timer1), &GameTimer::timeout, this, &TForm1::Timer1Timer);
    connect(&driver_->timer(Tick::Timer2), &GameTimer::timeout, this, &TForm1::Timer2Timer);
    connect(&driver_->timer(Tick::Timer3), &GameTimer::timeout, this, &TForm1::Timer3Timer);
    connect(&driver_->timer(Tick::Timer4), &GameTimer::timeout, this, &TForm1::Timer4Timer);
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

// The reset draws the pictures that never change, then the flight's own.
void TForm1::FormCreate() {
    runHandler("FormCreate", [this] { drawFixedPictures(); });
    driver_->create();
}

// The logo, the cloud and the Moon never change: the reset draws them, and the scene keeps
// the Moon ready for every paint rather than decoding it each time.
void TForm1::drawFixedPictures() {
    Image1->draw(loadPicture(QStringLiteral("trosk")));
    nuagepic->draw(loadPicture(QStringLiteral("nuage")));
    lune_ = RunPicture(loadPicture(QStringLiteral("lune")));
    pic->update();
}

// Each handler is the one call its event makes into the driver.
void TForm1::onpowchange() {
    driver_->act({replay::Verb::Slider, power->value()});
}

void TForm1::motClick() {
    driver_->act({mot->isChecked() ? replay::Verb::EngineOn : replay::Verb::EngineOff});
}

void TForm1::comnewClick() {
    driver_->act({replay::Verb::New});
}

void TForm1::comdecollClick() {
    driver_->act({replay::Verb::Takeoff});
}

void TForm1::Timer1Timer() {
    driver_->tick(Tick::Timer1);
}

void TForm1::Timer2Timer() {
    driver_->tick(Tick::Timer2);
}

void TForm1::Timer3Timer() {
    driver_->tick(Tick::Timer3);
}

void TForm1::Timer4Timer() {
    driver_->tick(Tick::Timer4);
}

// What the browser makes of the address is its own affair; a desktop that could not hand it
// to any browser is said, since the logo would otherwise do nothing.
void TForm1::ontroskclick() {
    driver_->run("ontroskclick", [] {
        const QString address = QString::fromLatin1(ambient::kMakerAddress);
        if (!ambient::openurl(address)) {
            reportError(tr("Aucun navigateur ne s'ouvre pour %1 : installez xdg-utils, "
                           "ou ouvrez l'adresse vous-même.")
                            .arg(ambient::browserAddress(address)));
        }
    });
}

void TForm1::startRecording(RecordingFile file) {
    driver_->startRecording(std::move(file), reportError);
}

void TForm1::startRecording(const QString& path) {
    startRecording(RecordingFile::open(QFile::encodeName(path).toStdString(), true));
}

void TForm1::stopRecording(const std::string& why) {
    driver_->stopRecording(why);
}

void TForm1::startReplay(std::vector<replay::Command> script) {
    driver_->startReplay(std::move(script));
}

bool TForm1::replaying() const {
    return driver_->replaying();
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
    if (!painted_) {
        painted_ = true;
        // Whatever waits for the window to be on the screen comes after this paint.
        QTimer::singleShot(0, this, &TForm1::firstPainted);
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        readDecimalSeparator();
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        pause_->lookedAway();
    }
    QWidget::changeEvent(event);
}

void TForm1::readDecimalSeparator() {
    driver_->setDecimalSeparator(decimalSeparatorOf(locale()));
}
