#pragma once

#include <QWidget>
#include <vector>

#include "app/play/recorder.h"
#include "flight/flight.h"
#include "scene/runpicture.h"
#include "script/script.h"

class BestNotice;
class BevelPanel;
class Driver;
class GameHelp;
class GameKeys;
class GamePause;
class GhostFlight;
class LogbookView;
class ImageControl;
class NeedleGauge;
class PaintBox;
class QAbstractButton;
class QLabel;
class QPushButton;
class QSlider;
class ReadoutLabel;
class RoundLog;
class ShapeControl;
class ShowMe;
class SoundSwitch;

// The game's one window. It holds every control, named as the layout names them, and binds
// each event to the handler of the game's name, which is one call into the driver; the rules
// themselves are the flight's, and the window only shows what each step of it did.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const flight::Flight& flight() const;
    Driver& driver() const { return *driver_; }
    GamePause& pause() const { return *pause_; }
    GameHelp& help() const { return *help_; }
    GameKeys& keys() const { return *keys_; }
    SoundSwitch& sound() const { return *sound_; }
    ShowMe& showMe() const { return *showMe_; }
    RoundLog& roundLog() const { return *roundLog_; }
    BestNotice& bestNotice() const { return *bestNotice_; }
    LogbookView& logbookView() const { return *logbookView_; }
    GhostFlight& ghost() const { return *ghost_; }

    // Writes every flight from now on to `file` as a replay script. A file that cannot be
    // written is said once, on standard error and over the scene, and the game goes on.
    void startRecording(RecordingFile file);
    // The same to `path`, made or emptied.
    void startRecording(const QString& path);
    // Ends the recording, keeping the rounds flown since the last action, with a last
    // comment saying `why` it ends.
    void stopRecording(const std::string& why = "the recording is stopped");
    // Plays `script` through the controls, at the game's pace, until the player takes over.
    void startReplay(std::vector<replay::Command> script);
    bool replaying() const;

    // Runs the ticks the program slept through, up to now.
    void upToDate();

    // The handlers, under the names the game's design gives them.
    void FormCreate();
    void onpicpaint(QPainter& painter);
    void ontroskclick();
    void onpowchange();
    void motClick();
    void comnewClick();
    void comdecollClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

signals:
    // The window's first paint is done: it is on the screen.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildScene();
    void buildControlsPanel();
    void buildReportPanel();
    void buildPlay();
    void bindHandlers();
    void describeControls();
    // Tells screen readers the altitude when its whole metres changed.
    void tellAltitude();
    // What screen readers make of the window and its controls (form1accessible.cpp); installed
    // before any control is asked for its accessible face.
    static void installAccessibility();
    void setFlightControlsEnabled(bool enabled);

    // Shows on the widgets what one step of the flight did.
    void mirror(const flight::Events& step);
    void mirrorPictures(const flight::Events& step);
    void mirrorTrail(const flight::Events& step);
    void drawFixedPictures();
    void fitToFaces();
    void readDecimalSeparator();

    // The controls, named as the layout names them.
    ShapeControl* Shape1 = nullptr;
    PaintBox* picred = nullptr;
    PaintBox* pic = nullptr;
    ShapeControl* flam1 = nullptr;
    ImageControl* jox = nullptr;
    ShapeControl* Shape2 = nullptr;
    ShapeControl* lux = nullptr;
    ImageControl* nuagepic = nullptr;
    ImageControl* Image1 = nullptr;
    ImageControl* base = nullptr;
    ImageControl* module = nullptr;
    ShapeControl* limite = nullptr;
    ShapeControl* Shape3 = nullptr;
    BevelPanel* Panel1 = nullptr;
    BevelPanel* Panel2 = nullptr;
    ReadoutLabel* Label1 = nullptr;
    QAbstractButton* mot = nullptr;
    NeedleGauge* gauge = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QSlider* power = nullptr;
    QPushButton* comnew = nullptr;
    QLabel* rapport = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* comdecoll = nullptr;
    QLabel* demonotice = nullptr;
    QLabel* helphint = nullptr;

    Driver* driver_ = nullptr;
    GamePause* pause_ = nullptr;
    GameHelp* help_ = nullptr;
    GameKeys* keys_ = nullptr;
    SoundSwitch* sound_ = nullptr;
    ShowMe* showMe_ = nullptr;
    RoundLog* roundLog_ = nullptr;
    BestNotice* bestNotice_ = nullptr;
    LogbookView* logbookView_ = nullptr;
    GhostFlight* ghost_ = nullptr;
    RunPicture lune_;
    bool painted_ = false;
    int toldAltitude_ = -1;
};

// The window, reachable from the moment its construction begins.
extern TForm1* Form1;
