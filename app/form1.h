#pragma once

#include <QImage>
#include <QWidget>

#include "flight/flight.h"

class BevelPanel;
class GameHelp;
class GameKeys;
class GamePause;
class GameTimer;
class ImageControl;
class NeedleGauge;
class PaintBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class ShapeControl;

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

    // Shows on the widgets what one of the flight's handlers did.
    void mirror(const flight::Events& step);
    void mirrorPictures(const flight::Events& step);
    void mirrorTrail(const flight::Events& step);
    void mirrorTimers();
    void drawFixedPictures();
    void readDecimalSeparator();

    flight::Flight flight_;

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
    QLabel* Label1 = nullptr;
    QToolButton* mot = nullptr;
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
    QImage lune_;  // as the file holds it: 8 bits a pixel through its palette
    bool iconAsked_ = false;
};

// The window, reachable from the moment its construction begins.
extern TForm1* Form1;
