#pragma once
// The folder of a construction history as the data-view and received-data pages find it, the
// measurement files it holds and the paths of the two files the totals rewrite. Domain code:
// no widget header.
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace history {

// The most measurement files a history load takes.
inline constexpr int MaxHistoryFiles = 800;

// The history folder of the page's combos (HistoryFolderFind): `position` is the
// history's place in the history combo (0-based: the folder numbered position + 1), `title` the
// combo's text. A sub-folder of `customerFolder` named number + "_" + title counts, with the
// number a history number (1 to 100, no leading zero) and the title everything after the first
// "_", compared exactly or as a Windows disk keeps it (no trailing periods or blanks). The folder
// numbered position + 1 wins; without one, the first such
// folder listed. An empty title matches nothing; the documents folder (no number before a "_")
// never matches. The path has no final "/".
std::optional<QString> findHistoryFolder(const QString& customerFolder, int position, const QString& title);

// The measurement files of a history folder: the files whose names
// match "??????_??????_????-??-??.csv" (letter case aside), as full paths, ascending by exact
// (case-sensitive, character-code) name order.
struct MeasurementFiles {
    QStringList paths; // the first `limit` by name
    int leftOut = 0;   // matching files past those, not listed: the caller warns once
    std::vector<platform::files::SkippedName> skipped; // names that are not UTF-8, not listed
};
MeasurementFiles listMeasurementFiles(const QString& historyFolder, int limit = MaxHistoryFiles);

// The files the data view keeps in a history folder.
QString totalsFilePath(const QString& historyFolder);    // "MeasData.csv"
QString selectionFilePath(const QString& historyFolder); // "CheckMemory.csv"

} // namespace history
