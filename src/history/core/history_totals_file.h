#pragma once
// The head of a history's "MeasData.csv": line 1 (from 0) the
// last moved measurement's date; lines 2-4 the totals Pm, Voc,
// Isc as "SEL_OK," + value, or empty when none.
#include "platform/files/file_fault.h"

#include <QString>

namespace history {

// Above this many lines, "MeasData.csv" is not written.
inline constexpr int MaxTotalsFileLines = 65536;

// As the combined record holds them; "--": none.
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

// Rewrites lines 2-4. Split at CR LF only: other lines go back
// byte for byte (lone CR or LF included), each ending CR LF;
// padded to 9 lines. Via a temporary file and a rename.
TotalsWritten writeStoredTotals(const QString& historyFolder, const StoredTotals& totals);

// After a move in: line 1 = `date` (last moved measurement's),
// lines 2-8 emptied; the rest as writeStoredTotals.
TotalsWritten writeMoveDate(const QString& historyFolder, const QString& date);

} // namespace history
