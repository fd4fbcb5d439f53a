#pragma once
// Finding a history's folder and files (no widget code).
#include "platform/files/listing.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace history {

// The most measurement files a history load takes.
inline constexpr int MaxHistoryFiles = 800;

// HistoryFolderFind: sub-folder "<number>_<title>", number
// 1-100 without leading zero, title (all after the first "_")
// as typed or as Windows keeps it (no trailing periods or
// blanks). Number `position` + 1 wins, else the first listed;
// an empty title matches none. No final "/" on the path.
std::optional<QString> findHistoryFolder(const QString& customerFolder, int position, const QString& title);

// Any-case pattern matches, full paths, exact name order.
struct MeasurementFiles {
    QStringList paths; // the first `limit` by name
    int leftOut = 0;   // matching files past those, not listed: the caller warns once
    std::vector<platform::files::SkippedName> skipped; // names that are not UTF-8, not listed
};
MeasurementFiles listMeasurementFiles(const QString& historyFolder, int limit = MaxHistoryFiles);

// Files the data view keeps in a history folder.
QString totalsFilePath(const QString& historyFolder);    // "MeasData.csv"
QString selectionFilePath(const QString& historyFolder); // "CheckMemory.csv"

} // namespace history
