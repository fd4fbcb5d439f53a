#pragma once
// Loading a construction history into the measurement set and the totals run that follows every
// change of its selection, without any window: what the data-view page, the charts and the
// reports read.
#include "history/core/history_totals_file.h"
#include "history/core/meas_set.h"
#include "history/core/move_fault.h"
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>

namespace customers {
struct ArrayLayout;
}

namespace history {

// What a load could not take as it is, for the caller to report once.
struct LoadProblems {
    QStringList unreadable; // file names now empty records: unreadable, empty, cut short, too long
    QStringList outOfRange; // file names whose corrected variants show the values as read
    int leftOut = 0;        // measurement files past the first MaxHistoryFiles by name
    QStringList setAside;   // second files of a measurement, left out of the list: their names now
    std::vector<platform::files::SkippedName> skipped; // measurement files whose names are not UTF-8
    UnfinishedMove unfinishedMove; // what a move into the history stopped by a kill still leaves undone
};

// Empties the set and loads every measurement file of `historyFolder` (an empty path: a history
// that was not found, which leaves the set empty), after finishing a move into it that a kill
// stopped (move_finish.h): reads them in name order, corrects them with
// `layout` and restores the stored selection; the totals run is the caller's. A file that cannot
// be read becomes an empty record in its place; the load goes on. The second file of a
// measurement (measurement_copies.h) is left out of the list and renamed aside (setAsideName),
// after the selection memory was written for the files that stay; the memory restores ticks
// whether it still lists such a file or no longer does. Such a file never counts against the
// MaxHistoryFiles a load takes (settled_reading.h).
LoadProblems loadHistory(MeasSet& set, const QString& historyFolder, const customers::ArrayLayout& layout);

// MeasData becomes the variant `view`, its combined record included; the totals run rebuilds it.
void showView(MeasSet& set, View view);

struct TotalsOutcome {
    bool ran = false; // false while TotalCalcHold
    TotalsWrite totalsFile = TotalsWrite::Written;
    bool selectionWritten = true;
    // Why a write failed, as platform/files/file_fault.h tells it; 0 while it did not fail.
    int totalsFault = 0;
    int selectionFault = 0;
};

// The totals run: the combined records of the selection, then, in the folder the set was loaded
// from while it still exists, the totals lines of "MeasData.csv" and "CheckMemory.csv". The
// selection memory is written even when the totals file cannot be. An overflowing sum raises
// run-time error 6.
TotalsOutcome DataViewTotalCalc(MeasSet& set);

} // namespace history
