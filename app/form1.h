#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "flight/flight.h"
#include "scene/runpicture.h"
#include "script/script.h"

class BevelPanel;
class GameHelp;
class GameKeys;
class GamePause;
class GameTimer;
class ImageControl;
class NeedleGauge;
class PaintBox;
class QAbstractButton;
class QLabel;
class QPushButton;
class QSlider;
class ReadoutLabel;
class Recorder;
class Replayer;
class ShapeControl;
class ShowMe;
class TicksFirst;

// The game's one window. It holds every control and binds each event to the handler of the
// game's name, which runs the flight's handler and shows what that step changed; the rules
// themselves are the flight's.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const flight::Flight& flight() const { return flight_; }
    GamePause& pause() const { return *pause_; }
    GameHelp& help() const { return *help_; }
    GameKeys& keys() const { return *keys_; }
    ShowMe& showMe() const { return *showMe_; }

    // Writes every flight from now on to `path` as a replay script. A file that cannot be
    // written is said once, on standard error and in the error box, and the game goes on.
    void startRecording(const QString& path);
    // Ends the recording, keeping the rounds flown since the last action.
    void stopRecording();
    // Plays `script` through the controls, at the game's pace, until the player takes over.
    void startReplay(std::vector<replay::Command> script);
    bool replaying() const;

    // Runs the descent's or the climb's ticks that the program slept through while they
    // changed nothing that shows, up to now: whatever reaches the flight next finds it where
    // it would be had every tick come on time.
    void upToDate();

    // The handlers, under the names the game's design gives them; each is the one guarded
    // call its event makes.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildScene();
    void buildControlsPanel();
    void buildReportPanel();
    void buildTimers();
    void bindHandlers();
    void sleepThroughQuietTicks();

    // Shows on the widgets what one of the flight's handlers did.
    void mirror(const flight::Events& step);
    void mirrorPictures(const flight::Events& step);
    void mirrorTrail(const flight::Events& step);
    void mirrorTimers();
    void drawFixedPictures();
    void fitToFaces();
    void readDecimalSeparator();

    // What the recording and the replay hear of: a player's action that changes the flight,
    // and a tick of the descent or the take-off.
    void played(const replay::Command& action);
    void flightTick(const char* name, const flight::Events& (flight::Flight::*handler)());
    void ticked(bool reported);

    flight::Flight flight_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<TicksFirst> ticksFirst_;
    Replayer* replayer_ = nullptr;  // a child of the window

public:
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
    GameTimer* Timer1 = nullptr;
    GameTimer* Timer2 = nullptr;
    GameTimer* Timer3 = nullptr;
    GameTimer* Timer4 = nullptr;

private:
    GamePause* pause_ = nullptr;
    GameHelp* help_ = nullptr;
    GameKeys* keys_ = nullptr;
    ShowMe* showMe_ = nullptr;
    RunPicture lune_;
    bool iconAsked_ = false;
};

// The window, reachable from the moment its construction begins.
extern TForm1* Form1;
