#pragma once
// The selection memory "CheckMemory.csv" of a history folder: one line per row of
// the measurement list, line 0 the totals row, line k the k-th measurement file; "True" or
// "False", each ended by CR LF. Domain code: no widget header.
#include "history/core/meas_set.h"
#include "platform/files/file_fault.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace history {

// The flags of the rows, ticked or not; nullopt restores nothing: the file is missing or cannot
// be read, or its line count is not measCount + 1. A line whose text before its first ",",
// upper-cased, is "TRUE" is ticked; any other line, an empty one too, is not. A CR LF, a lone
// CR or a lone LF ends a line. At most measCount + 2 lines are read, each of at most
// MaxSelectionLineBytes (a longer one restores nothing), so a huge file is never read whole.
std::optional<std::vector<bool>> readSelectionMemory(const QString& historyFolder, int measCount);

// Writes one line per flag ("True" or "False" and CR LF) through a temporary file; when that
// failed, the old file stays.
platform::files::FileResult writeSelectionMemory(const QString& historyFolder, const std::vector<bool>& show);

inline constexpr int MaxSelectionLineBytes = 64 * 1024;

// The memory of a folder whose measurement file `oldName` is renamed `newName`, from `stored`,
// the memory of its measurement files `files` (paths in any order, one more flag than paths):
// `forBoth` lists both names, `forNew` the new name alone. The new name takes the old name's
// tick (none when the old name is not among the files) and its place in the exact name order
// the listing uses; every other file keeps its own.
struct RenamedSelection {
    std::vector<bool> forBoth;
    std::vector<bool> forNew;
};
RenamedSelection selectionAfterRename(const std::vector<bool>& stored, const QStringList& files, QStringView oldName,
                                      QStringView newName);

// The set's MeasShow as the next load reads it back: line 0 the totals row, then the
// measurements in the name order of their files (a stable sort, by the exact comparison the
// listing uses). The list keeps its rows when a file is renamed; the load sorts by name.
std::vector<bool> selectionInNameOrder(const MeasSet& set);

// The ticks of a history's measurement files by file name, and the totals row's.
struct NamedSelection {
    bool totalsRow = false;
    QHash<QString, bool> byName;
};

// What the folder's "CheckMemory.csv" says of the files the folder lists now; nullopt when it
// restores nothing.
std::optional<NamedSelection> readNamedSelection(const QString& historyFolder);

// The loaded set's ticks by file name.
NamedSelection namedSelection(const MeasSet& set);

// Rewrites "CheckMemory.csv" for the files the folder lists now, each with its own tick (not
// ticked when unknown).
platform::files::FileResult writeNamedSelection(const QString& historyFolder, const NamedSelection& selection);

} // namespace history
