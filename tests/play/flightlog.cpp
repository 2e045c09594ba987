/*
 * Records the window's state after each tick of Timer1 and Timer4, then holds the records against
 * the lines the replay tool prints. onTick takes the variables and the dot from the window's
 * flight and the rest from the widgets. compareWithTool pairs record and line by position alone,
 * so the log must be attached before the first tick of the recording. Both sides become JSON
 * values, so one equality serves numbers, flags, texts and null.
 */
#include "tests/play/flightlog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <functional>
#include <utility>

#include "app/clock/gametimer.h"
#include "app/window/form1.h"
#include "app/window/regional.h"
#include "scene/imagecontrol.h"
#include "scene/needlegauge.h"
#include "scene/readoutlabel.h"
#include "scene/shapecontrol.h"
#include "tests/support/controls.h"
#include "tools/replay/json.h"

namespace play {

namespace {

using jox_test::ui;

// Uses the replay tool's own formatter, so both sides spell a float alike and can be compared as
// strings.
QJsonValue hex(float value) {
    return QString::fromStdString(replay::hexFloat(value));
}

}  // namespace

// Must be built while jox still holds the intact craft, because onTick takes any difference from
// this copy for the crash picture.
FlightLog::FlightLog(TForm1& form) : form_(form), intact_(ui(form).jox->surface()) {
    // Connected after the window's own handlers, so each tick is seen once it is shown.
    QObject::connect(ui(form_).Timer1, &GameTimer::timeout, &context_, [this] { onTick(true); });
    // Timer2 and Timer3 are left out: the lines compared are descent or takeoff ticks, and further
    // records would upset the count and the pairing.
    QObject::connect(ui(form_).Timer4, &GameTimer::timeout, &context_, [this] { onTick(false); });
}

void FlightLog::onTick(bool descent) {
    const TForm1& f = form_;
    QString readout = ui(f).Label1->text();
    const QString separator = QString::fromStdString(decimalSeparatorOf(f.locale()));
    // Brings the readout to the tool's spelling: where the window's separator is a comma, "12,5"
    // is kept as "12.5".
    readout.replace(separator, QStringLiteral("."));
    // The values follow the order of Tick's fields. Neighbours of the same type, such as two
    // bools, could be swapped and still compile, and would then be compared under the wrong key.
    ticks_.push_back(Tick{descent, f.flight().vars(), f.flight().lastStep().dot,
                          ui(f).gauge->value(), ui(f).power->value(), ui(f).mot->isChecked(),
                          ui(f).gauge->dialColor() == QColor(Qt::red), ui(f).jox->y(),
                          !ui(f).jox->isHidden(), ui(f).jox->surface() != intact_,
                          ui(f).module->y(), !ui(f).module->isHidden(), !ui(f).base->isHidden(),
                          ui(f).flam1->y(), !ui(f).flam1->isHidden(), ui(f).lux->y(), readout,
                          ui(f).rapport->text(), !ui(f).comdecoll->isHidden()});
}

// Checks go from coarse to fine: the tool's exit, the number of ticks, each line's form and its
// number of keys, then the values. Each one relies on those before it; the equal counts, for one,
// let a single index serve both lists.
std::optional<std::string> FlightLog::compareWithTool(const QString& tool,
                                                      const QString& recording) const {
    QProcess process;
    process.start(tool, {recording});
    // The wait is at most 120000 ms, two minutes. It also gives false when the tool could not be
    // started, and then the error output may be empty.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return "jox-replay failed on the recording: " +
               process.readAllStandardError().toStdString();
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty piece, so 3 - 1 = 2 lines. Empty output still
    // gives one piece and so counts as 0.
    const std::size_t printed = lines.size() - 1;  // the output ends with a newline
    if (printed != ticks_.size()) {
        return "the window ticked " + std::to_string(ticks_.size()) + " times, jox-replay " +
               std::to_string(printed);
    }

    using Key = std::pair<const char*, std::function<QJsonValue(const Tick&, std::size_t)>>;
    // Pairs each key with the function that draws the window's value from a record. A key added to
    // the tool's output needs an entry here, or the size check below fails. The table's order
    // decides which of several differences in a tick is reported.
    const Key keys[] = {
        {"round", [](const Tick&, std::size_t i) { return QJsonValue(qint64(i + 1)); }},
        {"timer",
         [](const Tick& t, std::size_t) {
             return QJsonValue(t.descent ? QStringLiteral("descent") : QStringLiteral("takeoff"));
         }},
        {"dt", [](const Tick& t, std::size_t) { return hex(t.vars.dt); }},
        {"vitesse", [](const Tick& t, std::size_t) { return hex(t.vars.vitesse); }},
        {"ypos", [](const Tick& t, std::size_t) { return hex(t.vars.ypos); }},
        {"repere", [](const Tick& t, std::size_t) { return hex(t.vars.repere); }},
        {"poussee", [](const Tick& t, std::size_t) { return hex(t.vars.poussee); }},
        {"fuel", [](const Tick& t, std::size_t) { return QJsonValue(t.fuel); }},
        {"slider", [](const Tick& t, std::size_t) { return QJsonValue(t.slider); }},
        {"engine", [](const Tick& t, std::size_t) { return QJsonValue(t.engine); }},
        {"dial",
         [](const Tick& t, std::size_t) {
             return QJsonValue(t.red ? QStringLiteral("red") : QStringLiteral("yellow"));
         }},
        {"jox_top", [](const Tick& t, std::size_t) { return QJsonValue(t.joxTop); }},
        {"jox_visible", [](const Tick& t, std::size_t) { return QJsonValue(t.joxVisible); }},
        {"jox_picture",
         [](const Tick& t, std::size_t) {
             return QJsonValue(t.crashPicture ? QStringLiteral("crash") : QStringLiteral("jox"));
         }},
        {"module_top", [](const Tick& t, std::size_t) { return QJsonValue(t.moduleTop); }},
        {"module_visible", [](const Tick& t, std::size_t) { return QJsonValue(t.moduleVisible); }},
        {"base_visible", [](const Tick& t, std::size_t) { return QJsonValue(t.baseVisible); }},
        {"flam1_top", [](const Tick& t, std::size_t) { return QJsonValue(t.flam1Top); }},
        {"flam1_visible", [](const Tick& t, std::size_t) { return QJsonValue(t.flam1Visible); }},
        {"lux_top", [](const Tick& t, std::size_t) { return QJsonValue(t.luxTop); }},
        {"dot",
         [](const Tick& t, std::size_t) {
             // A tick without a dot is JSON null, which is not the same as a missing key.
             return t.dot ? QJsonValue(QJsonArray{t.dot->top, t.dot->bottom}) : QJsonValue();
         }},
        {"readout", [](const Tick& t, std::size_t) { return QJsonValue(t.readout); }},
        {"report", [](const Tick& t, std::size_t) { return QJsonValue(t.report); }},
        {"takeoff_button", [](const Tick& t, std::size_t) { return QJsonValue(t.takeoffButton); }},
    };
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        QJsonParseError error;
        const QJsonObject line = QJsonDocument::fromJson(lines[int(i)], &error).object();
        if (error.error != QJsonParseError::NoError) {
            return "jox-replay's line " + std::to_string(i + 1) + " is no JSON object";
        }
        // Valid JSON that is not an object comes out as an empty object and is stopped here. Equal
        // sizes, with every key of the table looked up below, leave no room for an unknown key.
        if (line.size() != static_cast<int>(std::size(keys))) {
            return "jox-replay prints keys the window comparison does not know: " +
                   lines[int(i)].toStdString();
        }
        for (const auto& [key, windowValue] : keys) {
            const QJsonValue mine = windowValue(ticks_[i], i);
            // A missing key gives an undefined value, which equals none of the window's values,
            // not even null, so it is reported as a difference.
            const QJsonValue theirs = line.value(QLatin1String(key));
            if (mine != theirs) {
                // A JSON document holds an array or an object, not a bare value, so the value is
                // wrapped: 5 is shown as [5].
                const auto text = [](const QJsonValue& v) {
                    return QJsonDocument(QJsonArray{v})
                        .toJson(QJsonDocument::Compact)
                        .toStdString();
                };
                return "tick " + std::to_string(i + 1) + ", " + key + ": the window shows " +
                       text(mine) + ", jox-replay prints " + text(theirs);
            }
        }
    }
    // With no ticks on either side the loop does not run and this too reads as agreement; ticks()
    // tells the two cases apart.
    return std::nullopt;
}

}  // namespace play
