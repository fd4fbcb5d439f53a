#pragma once
// Loading a history and running its totals, without windows.
#include "history/core/history_totals_file.h"
#include "history/core/meas_set.h"
#include "history/core/move_fault.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace customers {
struct ArrayLayout;
}

namespace history {

// What a load could not take as is, reported once.
struct LoadProblems {
    QStringList unreadable; // file names now empty records: unreadable, empty, cut short, too long
    QStringList outOfRange; // file names whose corrected variants show the values as read
    int leftOut = 0;        // measurement files past the first MaxHistoryFiles by name
    QStringList setAside;   // second files of a measurement, left out of the list: their names now
    std::vector<platform::files::SkippedName> skipped; // measurement files whose names are not UTF-8
    UnfinishedMove unfinishedMove; // what a killed move into the history left undone
};

// Finishes a killed move in (move_finish.h), then reads the
// folder's files in name order into the emptied set (an
// unreadable one: an empty record), corrects them and restores
// the stored ticks; the caller runs the totals. An empty path
// leaves the set empty. A measurement's second file is left
// out, uncounted, and set aside once the memory fits the
// rest; ticks restore either way.
LoadProblems loadHistory(MeasSet& set, const QString& historyFolder, const customers::ArrayLayout& layout);

// MeasData becomes `view` with its combined record (the
// totals run rebuilds that).
void showView(MeasSet& set, View view);

struct TotalsOutcome {
    bool ran = false; // false while TotalCalcHold
    TotalsWrite totalsFile = TotalsWrite::Written;
    bool selectionWritten = true;
    // Why a write failed (platform/files/file_fault.h); else 0.
    int totalsFault = 0;
    int selectionFault = 0;
    // Elements whose tick another program's write changed.
    std::vector<int> ticksTaken;
    // "CheckMemory.csv" fit no files here (shared_selection.h).
    bool ticksUnfit = false;
};

// While the loaded folder exists, writes the ticks to
// "CheckMemory.csv" with those another program wrote
// meanwhile (shared_selection.h; `afterTicksWritten` runs
// after each write); then combines and writes the totals to
// "MeasData.csv", even if the ticks failed. Overflow: error 6.
TotalsOutcome DataViewTotalCalc(MeasSet& set, const std::function<void()>& afterTicksWritten = {});

} // namespace history
