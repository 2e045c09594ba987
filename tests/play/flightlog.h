#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "flight/flight.h"

class TForm1;

namespace play {

// The window's flight after every tick of the descent and the take-off, as its widgets show
// it and its variables hold it, to be held against what the replay tool prints for the
// window's own recording: the recorder and the window proven together, tick for tick.
class FlightLog {
public:
    explicit FlightLog(TForm1& form);

    std::size_t ticks() const { return ticks_.size(); }

    // Runs `tool` on `recording` and compares its line for each tick with the window's, key
    // by key. Returns the first difference, or nothing when they agree throughout.
    std::optional<std::string> compareWithTool(const QString& tool, const QString& recording) const;

private:
    struct Tick {
        bool descent;
        flight::Vars vars;
        std::optional<flight::Dot> dot;
        int fuel;
        int slider;
        bool engine;
        bool red;
        int joxTop;
        bool joxVisible;
        bool crashPicture;
        int moduleTop;
        bool moduleVisible;
        bool baseVisible;
        int flam1Top;
        bool flam1Visible;
        int luxTop;
        QString readout;  // with the replay tool's decimal point
        QString report;
        bool takeoffButton;
    };

    void onTick(bool descent);

    TForm1& form_;
    QImage intact_;  // the craft as jox holds it before any crash
    std::vector<Tick> ticks_;
    QObject context_;  // ends the connections with the log
};

}  // namespace play
