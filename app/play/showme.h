#pragma once

#include <QObject>
#include <vector>

#include "script/script.h"

class Driver;

// "Show me": the game plays the best landing and then the best climb that jox-pilot found on
// its rules (the flight shipped in the resources), from a new descent, at the game's pace
// through the driver's replay, so that the player sees the controls move. Any flight input of
// the player takes over, as in any replay.
class ShowMe : public QObject {
    Q_OBJECT
public:
    explicit ShowMe(Driver& driver);

    void start();
    // Playing, and the player has not taken over.
    bool playing() const { return on_; }

    // The shipped flight, read from the resources, with New in front.
    static std::vector<replay::Command> flight();

signals:
    void playingChanged(bool playing);

private:
    void set(bool on);

    Driver& driver_;
    bool on_ = false;
};
