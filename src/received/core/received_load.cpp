/*
 * Rebuilds the received set from a folder: pending moves are finished, the matching names are
 * listed and sorted, every file is read, second copies are set aside, and the rest go into a fresh
 * set with the stored point names laid over them. Names, contents and copy numbers share one index
 * throughout, so nothing may be removed or reordered once the reading starts. What happened on the
 * way leaves through the optional out-parameters, and the unreadable names are returned.
 */
#include "received/core/received_load.h"

#include "history/core/measurement_copies.h"
#include "history/core/move_finish.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/listing.h"
#include "received/core/point_names.h"
#include "services/core/text_helpers.h"

#include <QDir>
#include <algorithm>

namespace received {

QStringList loadReceived(ReceivedSet& set, const QString& folder, std::vector<platform::files::SkippedName>* skipped,
                         QStringList* setAside, history::UnfinishedMove* unfinishedMoves)
{
    // Comes before the listing, which then shows the folder as this call leaves it.
    const history::UnfinishedMove unfinished = history::finishMovesFrom(folder);
    if (unfinishedMoves)
        *unfinishedMoves = unfinished;
    platform::files::Listing listing = platform::files::listFolder(
        folder, QString::fromLatin1(instrument::MeasFilePattern), platform::files::EntryKind::Files);
    if (skipped)
        *skipped = std::move(listing.skipped);
    QStringList& names = listing.names;
    names.removeIf([](const QString& name) { return services::HasDependentChar(name); });
    std::sort(names.begin(), names.end()); // exact order: character codes, case-sensitive

    const QDir dir(folder);
    std::vector<instrument::MeasFileContent> read;
    read.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        read.push_back(instrument::readMeasFile(dir.filePath(name), instrument::MeasVariant::Received));
    // These pointers reach into read, which must not grow or be reordered while they are in use.
    std::vector<const instrument::MeasRecord*> records;
    for (const instrument::MeasFileContent& content : read)
        records.push_back(&content.record);
    const std::vector<int> copies = history::measurementCopies(names, records);
    const QStringList asideNames = history::setCopiesAside(folder, names, copies);
    if (setAside)
        *setAside = asideNames;

    // Built apart and swapped in: count and lists never disagree.
    ReceivedSet loaded;
    const PointNames pointNames = readPointNames(folder);
    QStringList unreadable;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The binary search needs copies in ascending order. With names A, B, C and copies {1}, B
        // is skipped and C becomes record 1 of the set.
        if (std::binary_search(copies.begin(), copies.end(), int(i)))
            continue;
        instrument::MeasFileContent& content = read[std::size_t(i)];
        const bool failed = content.error != instrument::MeasReadError::None;
        if (failed)
            unreadable << names[i];
        // One such record switches the whole set; no later file switches it back.
        if (content.needsLayoutB)
            loaded.ForwardLayoutA = false;
        // Over a name an earlier build wrote in the file: newer.
        if (const auto named = pointNames.find(names[i]); named != pointNames.end() && !failed)
            content.record[instrument::MeasRecord::Position] = named->second;
        loaded.ForwardFile << dir.filePath(names[i]);
        loaded.readFailed.push_back(failed);
        loaded.ForwardData.push_back(std::move(content.record));
    }
    loaded.ForwardCount = std::int32_t(loaded.ForwardFile.size());
    loaded.ForwardSel.assign(std::size_t(loaded.ForwardCount) + 1, 0);
    // The swap replaces the whole set, so the mouse position is carried over, while the selection
    // and the current record start afresh.
    loaded.ForwardMouseX = set.ForwardMouseX;
    loaded.ForwardMouseY = set.ForwardMouseY;
    set = std::move(loaded);
    return unreadable;
}

} // namespace received
