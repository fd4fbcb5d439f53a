#include "history/core/history_folder.h"

#include "customers/core/customer_tree.h"
#include "platform/files/listing.h"

#include <algorithm>

namespace history {

namespace {

const QString TotalsFileName = QStringLiteral("MeasData.csv");
const QString SelectionFileName = QStringLiteral("CheckMemory.csv");
// Split so that no "??-" reads as a trigraph.
const QString MeasurementFilePattern = QStringLiteral("??????_??????_????" "-??" "-??.csv");

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

std::optional<QString> findHistoryFolder(const QString& customerFolder, int position, const QString& title)
{
    if (title.isEmpty())
        return std::nullopt;
    std::optional<QString> firstTitled;
    for (const QString& name : platform::files::listNames(customerFolder, QStringLiteral("*_*"),
                                                          platform::files::EntryKind::Folders)) {
        const int number = customers::historyNumber(name);
        if (number == 0 || !customers::folderHoldsTitle(name, title))
            continue;
        if (number == position + 1)
            return joined(customerFolder, name);
        if (!firstTitled)
            firstTitled = joined(customerFolder, name);
    }
    return firstTitled;
}

MeasurementFiles listMeasurementFiles(const QString& historyFolder, int limit)
{
    platform::files::Listing listing =
        platform::files::listFolder(historyFolder, MeasurementFilePattern, platform::files::EntryKind::Files);
    QStringList& names = listing.names;
    std::sort(names.begin(), names.end()); // exact order: UTF-16 code units, case-sensitive
    MeasurementFiles files;
    files.skipped = std::move(listing.skipped);
    files.leftOut = std::max<int>(0, int(names.size()) - limit);
    const qsizetype taken = std::min<qsizetype>(names.size(), limit);
    files.paths.reserve(taken);
    for (qsizetype i = 0; i < taken; ++i)
        files.paths << joined(historyFolder, names[i]);
    return files;
}

QString totalsFilePath(const QString& historyFolder) { return joined(historyFolder, TotalsFileName); }

QString selectionFilePath(const QString& historyFolder) { return joined(historyFolder, SelectionFileName); }

} // namespace history
