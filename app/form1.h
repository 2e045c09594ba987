#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "flight/flight.h"

class BevelPanel;
class GameTimer;
class ImageControl;
class NeedleGauge;
class PaintBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class ShapeControl;

// The game's one window. It holds every control, binds them to the handlers, and after every
// handler mirrors the flight's board onto its widgets; the rules themselves are the flight's.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const flight::Flight& flight() const { return flight_; }

    // The handlers, under the names the game's design gives them.
    void FormCreate();
    void onpicpaint(QPainter& painter);
    void ontroskclick();
    void onpowchange();
    void comnewClick();
    void comdecollClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildScene();
    void buildControlsPanel();
    void buildReportPanel();
    void buildTimers();
    void bindHandlers();
    void applyFonts();

    // Runs a handler through the error guard, then shows what it changed.
    template <typename Fn>
    void handle(const char* name, Fn&& fn);
    void mirror();
    void mirrorPictures();
    void drawFixedPictures();
    void mirrorTrail();
    void mirrorTimers();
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
    QImage lune_;  // as the file holds it: 8 bits a pixel through its palette
    bool picPaintedOnce_ = false;
    int joxShows_ = -1;  // the picture drawn into jox, as a flight::Picture, -1 for none
    bool moduleShows_ = false;
    bool baseShows_ = false;
    std::uint64_t trailWipes_ = 0;
    std::uint64_t trailDots_ = 0;
};

// The window, reachable from the moment its construction begins.
extern TForm1* Form1;
