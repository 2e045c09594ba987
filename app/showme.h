#pragma once

#include <QObject>
#include <vector>

#include "script/script.h"

class QLabel;
class TForm1;

// "Show me": the game plays the best landing and then the best climb that jox-pilot found on
// its rules (the flight shipped in the resources), from a new descent, at the game's pace
// through the window's replay, so that the player sees the controls move. Any flight input
// of the player takes over, as in any replay. While it plays, the report panel says that this
// is a demonstration.
class ShowMe : public QObject {
    Q_OBJECT
public:
    explicit ShowMe(TForm1& form);

    void start();
    // Playing, and the player has not taken over.
    bool playing() const { return on_; }
    // Looks again after a handler: the notice goes once the replay has ended or was taken over.
    void follow();

    const QLabel& notice() const { return *notice_; }

    // The shipped flight, read from the resources, with New in front.
    static std::vector<replay::Command> flight();

private:
    TForm1& form_;
    QLabel* notice_;
    bool on_ = false;
};
