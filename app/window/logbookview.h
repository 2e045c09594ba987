#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "app/logbook/logbook.h"
#include "scene/flightchart.h"
#include "script/script.h"

class GamePause;
class QLabel;
class QTreeWidget;
class QWidget;

// The logbook over the whole window (key L): the personal bests, the flights kept, newest
// first, one line each, and the chart of the chosen one beside the best landing jox-pilot
// found, so that the player sees where the fuel went. Up and Down choose a flight, Enter
// watches it again. The game stands still while it is shown, and goes on as before once it is
// gone: a game paused before stays paused.
class LogbookView : public QObject {
    Q_OBJECT
public:
    // The lines Page Up and Page Down move the choice by.
    static constexpr int kPage = 10;

    LogbookView(logbook::Logbook& book, GamePause& pause, QWidget& window, QObject* parent);

    bool isShown() const;
    // Reads the logbook and shows it, the newest flight chosen.
    void show();
    void hide();

    // Moves the choice `rows` lines down the list, towards older flights, and no further than
    // its ends.
    void moveChoice(int rows);
    // The flight chosen, when the logbook holds any.
    std::optional<logbook::LogEntry> chosen() const;
    // Takes the logbook away and asks to watch the chosen flight again.
    void watchChosen();

    // The flights as the view lists them, newest first. What follows is there once the view
    // was shown.
    const std::vector<logbook::LogEntry>& flights() const { return entries_; }
    QStringList bestLines() const;
    FlightChart& chart() const { return *chart_; }
    QWidget& panel() const { return *panel_; }
    QTreeWidget& list() const { return *list_; }

    // The script that watches a kept flight again from wherever the game stands: a kept
    // flight begins with a fresh game, which New gives back.
    static std::vector<replay::Command> watchScript(const logbook::LogEntry& entry);

signals:
    void watchAsked(const std::vector<replay::Command>& script);

private:
    void build();
    void fill();
    void chartChosen();

    logbook::Logbook& book_;
    GamePause& pause_;
    QWidget& window_;
    QWidget* panel_ = nullptr;
    QLabel* bests_ = nullptr;
    QTreeWidget* list_ = nullptr;
    FlightChart* chart_ = nullptr;
    std::vector<logbook::LogEntry> entries_;  // newest first
    std::optional<ChartCurves> bestLanding_;  // traced the first time it is drawn
    bool pausedForView_ = false;
};
