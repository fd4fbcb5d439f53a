#pragma once
// The head of a history's "MeasData.csv": line 1, counted from 0, holds the date of the last
// measurement moved in; lines 2, 3 and 4 the stored totals Pm, Voc and Isc as "SEL_OK," + value,
// or an empty line when there is none. Domain code: no widget header.
#include "platform/files/file_fault.h"

#include <QString>

namespace history {

// The most lines a "MeasData.csv" may have for the totals to be written into it.
inline constexpr int MaxTotalsFileLines = 65536;

// The totals as the combined record holds them; "--" means none.
struct StoredTotals {
    QString pm, voc, isc;
};

enum class TotalsWrite {
    Written,
    Missing,     // no "MeasData.csv" in the folder: nothing is created
    Unreadable,  // it could not be read, or is no regular file (refused())
    TooLong,     // more than MaxTotalsFileLines lines: left unchanged
    WriteFailed, // the new file could not be written: the old one stays
};
using TotalsWritten = platform::files::WithCause<TotalsWrite>;

// Rewrites lines 2 to 4 of the history folder's "MeasData.csv". Lines are split at CR LF only;
// every other line goes back byte for byte (a lone CR or LF stays inside its line), each ended
// by CR LF; a file of fewer than 9 lines is made 9 long with empty lines. Written to a temporary
// file and renamed over the old one.
TotalsWritten writeStoredTotals(const QString& historyFolder, const StoredTotals& totals);

// After measurements are moved into the history: line 1 becomes `date` (the last moved
// measurement's), lines 2 to 8 become empty; every other line, the split, the padding, the
// limit and the write as writeStoredTotals.
TotalsWritten writeMoveDate(const QString& historyFolder, const QString& date);

} // namespace history
