#pragma once
// A history folder's "CheckMemory.csv": one line per list
// row, line 0 the totals row, line k the k-th file; "True" or
// "False", each ending CR LF.
#include "history/core/meas_set.h"
#include "platform/files/file_fault.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace history {

// nullopt restores nothing: missing, unreadable, or not
// measCount + 1 lines. Ticked: text before the first ",",
// upper-cased, is "TRUE". Lines end CR LF, CR or LF. Reads at
// most measCount + 2 lines of MaxSelectionLineBytes (longer:
// nothing), never a huge file whole.
std::optional<std::vector<bool>> readSelectionMemory(const QString& historyFolder, int measCount);

// Via a temporary file: on failure the old file stays.
platform::files::FileResult writeSelectionMemory(const QString& historyFolder, const std::vector<bool>& show);

inline constexpr int MaxSelectionLineBytes = 64 * 1024;

// Memory after renaming `oldName` to `newName`, from `stored`
// for `files` (any order): `forBoth` lists both names,
// `forNew` the new alone. The new name takes the old's tick
// (none if unlisted) and its place in exact name order.
struct RenamedSelection {
    std::vector<bool> forBoth;
    std::vector<bool> forNew;
};
RenamedSelection selectionAfterRename(const std::vector<bool>& stored, const QStringList& files, QStringView oldName,
                                      QStringView newName);

// For the files listed now; nullopt if it restores nothing.
std::optional<NamedSelection> readNamedSelection(const QString& historyFolder);

// The measurement files' names, in listing order.
QStringList listedFileNames(const QString& historyFolder);

struct StoredTicks {
    std::optional<NamedSelection> ticks;
    // Failed when none were restored but some may be once the
    // file is put right: a link or special file (never written
    // through) or a refused read stands there. Ok when missing
    // or holding other lines.
    platform::files::FileResult blocked;
};
// For the files `names`, as listed when it was written.
StoredTicks readTicksOf(const QString& historyFolder, const QStringList& names);

// "CheckMemory.csv" as it stands, for the files `names`
// (listing order).
struct TicksOnDisk {
    enum Fit {
        Absent,   // missing, or no regular file to read
        AsLast,   // the lines `last` gives: nobody wrote it since
        ForNames, // one line for each of `names`: `ticks`
        Unfit,    // other lines: they fit no file here
    };
    Fit fit = Absent;
    NamedSelection ticks;
    // Unfit: a measurement's line ticked (or too many to read).
    bool unplaced = false;
};
// `last`: the file as last read or written here.
TicksOnDisk readTicksFor(const QString& historyFolder, const QStringList& names, const NamedSelection& last);

// The loaded set's ticks by file name.
NamedSelection namedSelection(const MeasSet& set);
// `lines` (totals row first) for the set's file names in exact
// name order (stable), as the load reads them.
NamedSelection namedSelection(const MeasSet& set, const std::vector<bool>& lines);
// The lines "CheckMemory.csv" holds for `selection`: the
// totals row, then its names in exact name order.
std::vector<bool> selectionLines(const NamedSelection& selection);

// Rewrites "CheckMemory.csv" for the files listed now, each
// with its tick (unticked when unknown).
platform::files::FileResult writeNamedSelection(const QString& historyFolder, const NamedSelection& selection);

} // namespace history
