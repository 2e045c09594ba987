/*
 * Shows the logbook as a panel over the game window, with the bests and the flights on the left
 * and a chart of the chosen flight on the right. Showing it pauses the game and reads the book
 * afresh; the rows then stand in the same order as `entries_`, which is how a row leads back to
 * its flight. Whatever moves the current row redraws the chart through the list's signal. Watching
 * a flight hides the panel first, then hands its commands out by signal.
 */
#include "app/window/logbookview.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "app/logbook/bests.h"
#include "app/window/chartcurves.h"
#include "app/window/fonts.h"
#include "app/window/logbooklines.h"
#include "app/window/pause.h"

namespace {

const QColor kFill(0, 0, 48);
const QColor kEdge(255, 255, 0);
const QColor kTitle(255, 255, 0);
const QColor kText(255, 255, 255);
const QColor kChosenText(0, 0, 48);

constexpr int kMargin = 8;
constexpr int kLeftWidth = 276;  // the list's column; the chart takes the rest
// The columns fit beside the scroll bar that a long logbook brings.
constexpr int kColumnWidths[] = {30, 74, 76, 38, 38};

// Sets the active and inactive colours alike, so that the panel looks the same when its window is
// not the active one.
void paint(QWidget* widget, const QColor& text) {
    QPalette p = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, kFill);
        p.setColor(group, QPalette::Base, kFill);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        // The choice shows as clearly without the focus, which the view never takes.
        p.setColor(group, QPalette::Highlight, kTitle);
        p.setColor(group, QPalette::HighlightedText, kChosenText);
    }
    widget->setPalette(p);
}

QLabel* text(QWidget* parent, const QString& words, const QFont& font, const QColor& colour,
             const QRect& box) {
    auto* label = new QLabel(words, parent);
    label->setFont(font);
    paint(label, colour);
    label->setGeometry(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

LogbookView::LogbookView(logbook::Logbook& book, GamePause& pause, QWidget& window, QObject* parent)
    : QObject(parent), book_(book), pause_(pause), window_(window) {}

// Made the first time it is shown: measuring its texts reads the desktop's faces, which the
// window is shown without waiting for.
void LogbookView::build() {
    // The panel and its parts take their sizes from the window as it is at this moment. The window
    // owns the panel, and the panel owns the parts.
    auto* frame = new QFrame(&window_);
    panel_ = frame;
    frame->setObjectName(QStringLiteral("logbook"));
    frame->setGeometry(window_.rect());
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without a filled background the game would show through between the labels.
    frame->setAutoFillBackground(true);
    // A plain frame is drawn in the WindowText colour, so this also colours the border.
    paint(frame, kEdge);
    frame->setAccessibleName(tr("Carnet de vol"));

    const int width = kLeftWidth;
    text(panel_, tr("Carnet de vol"), gameFont(24, true), kTitle, {kMargin, 6, width, 30});
    bests_ = text(panel_, QString(), gameFont(12), kText, {kMargin, 40, width, 48});
    bests_->setObjectName(QStringLiteral("logbookbests"));

    list_ = new QTreeWidget(panel_);
    list_->setObjectName(QStringLiteral("logbookflights"));
    list_->setGeometry(kMargin, 92, width, panel_->height() - 92 - 62);
    // Keys reach the list through moveChoice() and watchChosen(), not through the focus.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(gameFont(11));
    // The labels create the columns, so they come before the widths.
    list_->setHeaderLabels(LogbookLines::headers());
    // The widths add up to 256 of the list's 276 pixels, which leaves 20 for the frame and the
    // scroll bar.
    for (int i = 0; i < static_cast<int>(std::size(kColumnWidths)); ++i) {
        list_->setColumnWidth(i, kColumnWidths[i]);
    }
    // Otherwise the last column would stretch over the room left for the scroll bar.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionsMovable(false);
    paint(list_, kText);
    // A click and moveChoice() both change the current item, so both redraw the chart from here.
    connect(list_, &QTreeWidget::currentItemChanged, this, &LogbookView::chartChosen);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &LogbookView::watchChosen);

    text(panel_,
         tr("Haut / Bas : choisir un vol\nEntrée : le revoir    Échap, L : fermer\n"
            "G, en descente : le fantôme du meilleur"),
         gameFont(12), kText, {kMargin, panel_->height() - 58, width, 52});

    chart_ = new FlightChart(panel_);
    chart_->setObjectName(QStringLiteral("logbookchart"));
    // The chart starts at 8 + 276 + 8 = 292 and ends 8 pixels before the panel's right edge.
    const int left = kMargin + width + kMargin;
    chart_->setGeometry(left, kMargin, panel_->width() - left - kMargin,
                        panel_->height() - 2 * kMargin);
}

// Asks whether the panel itself was hidden, not whether it can be seen, so a minimised window does
// not count as a closed logbook.
bool LogbookView::isShown() const {
    return panel_ != nullptr && !panel_->isHidden();
}

void LogbookView::show() {
    if (isShown()) {
        return;
    }
    if (panel_ == nullptr) {
        build();
    }
    // Has to be read before begin(), after which the pause is on in either case. A game the player
    // had already paused stays paused when the logbook goes.
    pausedForView_ = !pause_.isOn();
    pause_.begin();
    fill();
    panel_->raise();
    panel_->show();
}

void LogbookView::hide() {
    if (!isShown()) {
        return;
    }
    panel_->hide();
    if (pausedForView_) {
        pause_.end();
    }
    pausedForView_ = false;
}

void LogbookView::fill() {
    entries_ = book_.read();
    const logbook::PersonalBests holders = logbook::personalBests(entries_);
    // The holders are flight numbers, not positions, so reversing the entries leaves them valid.
    // The rows are made in this new order.
    std::reverse(entries_.begin(), entries_.end());
    bests_->setText(LogbookLines::bests(entries_, holders).join(QLatin1Char('\n')));
    list_->clear();
    for (const logbook::LogEntry& e : entries_) {
        auto* item = new QTreeWidgetItem(list_, LogbookLines::columns(e, holders));
        // Speed and fuel, columns 3 and 4, line up on the right as numbers.
        for (int column = 3; column < list_->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (entries_.empty()) {
        auto* none = new QTreeWidgetItem(list_, {QString(), tr("Aucun vol encore")});
        // Without flags the line can be neither selected nor double-clicked as if it were a
        // flight.
        none->setFlags(Qt::NoItemFlags);
        none->setFirstColumnSpanned(true);
        none->setText(0, tr("Aucun vol encore : posez-vous !"));
        // With no flight to choose, this call clears the previous curve and leaves the best
        // landing alone on the chart.
        chartChosen();
        return;
    }
    list_->setCurrentItem(list_->topLevelItem(0));
    chartChosen();
}

QStringList LogbookView::bestLines() const {
    return bests_->text().split(QLatin1Char('\n'));
}

// Steps past either end stop there: with 5 flights and row 1 chosen, End asks for 1 + 5 = 6 and
// gets row 4, Home asks for 1 - 5 = -4 and gets row 0.
void LogbookView::moveChoice(int rows) {
    if (entries_.empty()) {
        return;
    }
    const int last = static_cast<int>(entries_.size()) - 1;
    const int row = std::clamp(list_->indexOfTopLevelItem(list_->currentItem()) + rows, 0, last);
    list_->setCurrentItem(list_->topLevelItem(row));
}

// Empty if there is no current item (row -1), or if the row has no entry, as with the "no flights"
// line: row 0 against a size of 0. The entry is a copy, so it outlives a refill of the list.
std::optional<logbook::LogEntry> LogbookView::chosen() const {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        return std::nullopt;
    }
    return entries_[static_cast<std::size_t>(row)];
}

void LogbookView::chartChosen() {
    // Traced at the first need and kept, since the shipped landing serves as the comparison for
    // whichever flight is chosen.
    if (!bestLanding_) {
        bestLanding_ = chartCurves(logbook::traceRound(shippedBestLanding()));
    }
    const std::optional<logbook::LogEntry> entry = chosen();
    chart_->setFlights(
        entry ? chartCurves(logbook::traceRound(scriptCommands(entry->script))) : ChartCurves{},
        *bestLanding_);
}

std::vector<replay::Command> LogbookView::watchScript(const logbook::LogEntry& entry) {
    // New goes in front so that the replay starts a round of its own rather than carrying on in
    // the current one; a script of 12 commands becomes 13.
    std::vector<replay::Command> script{replay::Command{replay::Verb::New}};
    for (const replay::Command& c : scriptCommands(entry.script)) {
        script.push_back(c);
    }
    return script;
}

void LogbookView::watchChosen() {
    const std::optional<logbook::LogEntry> entry = chosen();
    if (!entry) {
        return;
    }
    // Hiding comes before the signal, so that a pause begun by the logbook is over by the time the
    // listeners get the script.
    hide();
    emit watchAsked(watchScript(*entry));
}
