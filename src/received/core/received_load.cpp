#include "received/core/received_load.h"

#include "history/core/move_finish.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/listing.h"
#include "received/core/point_names.h"
#include "services/core/text_helpers.h"

#include <QDir>
#include <algorithm>

namespace received {

QStringList loadReceived(ReceivedSet& set, const QString& folder, std::vector<platform::files::SkippedName>* skipped)
{
    history::finishMovesFrom(folder);
    QDir().mkpath(folder);
    platform::files::Listing listing = platform::files::listFolder(
        folder, QString::fromLatin1(instrument::MeasFilePattern), platform::files::EntryKind::Files);
    if (skipped)
        *skipped = std::move(listing.skipped);
    QStringList& names = listing.names;
    names.removeIf([](const QString& name) { return services::HasDependentChar(name); });
    std::sort(names.begin(), names.end()); // exact order: character codes, case-sensitive

    // Built apart and put in place whole: the set never holds a count its lists do not have.
    ReceivedSet loaded;
    loaded.ForwardCount = std::int32_t(names.size());
    loaded.ForwardData.resize(std::size_t(names.size()));
    loaded.readFailed.resize(std::size_t(names.size()));
    loaded.ForwardFile.reserve(names.size());
    const QDir dir(folder);
    const PointNames pointNames = readPointNames(folder);
    QStringList unreadable;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        loaded.ForwardFile << path;
        instrument::MeasFileContent content = instrument::readMeasFile(path, instrument::MeasVariant::Received);
        if (content.error != instrument::MeasReadError::None) {
            unreadable << names[i];
            loaded.readFailed[std::size_t(i)] = true;
        }
        if (content.needsLayoutB)
            loaded.ForwardLayoutA = false;
        // Over a name an earlier build wrote into the file itself: the side file is newer.
        if (const auto named = pointNames.find(names[i]); named != pointNames.end() && !loaded.readFailed[std::size_t(i)])
            content.record[instrument::MeasRecord::Position] = named->second;
        loaded.ForwardData[std::size_t(i)] = std::move(content.record);
    }
    loaded.ForwardSel.assign(std::size_t(loaded.ForwardCount) + 1, 0);
    loaded.ForwardMouseX = set.ForwardMouseX;
    loaded.ForwardMouseY = set.ForwardMouseY;
    set = std::move(loaded);
    return unreadable;
}

} // namespace received
