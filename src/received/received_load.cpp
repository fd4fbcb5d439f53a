/*
 * Empties the set, then reads the folder's measurement files into it in sorted name order. Path,
 * record and position in the list share one index, and an unreadable file keeps its place so that
 * the indices stay aligned.
 */
#include "received/received_load.h"

#include "instrument/meas_file_name.h"
#include "instrument/measurement_file.h"
#include "platform/files/listing.h"
#include "shell/text_helpers.h"

#include <QDir>
#include <algorithm>

namespace received {

QStringList loadReceived(ReceivedSet& set, const QString& folder)
{
    QDir().mkpath(folder);
    QStringList names = platform::files::listNames(folder, QString::fromLatin1(instrument::MeasFilePattern),
                                                   platform::files::EntryKind::Files);
    names.removeIf([](const QString& name) { return shell::HasDependentChar(name); });
    std::sort(names.begin(), names.end()); // exact order: character codes, case-sensitive

    // Resets everything, the last mouse position included, before any file is read.
    set = ReceivedSet{};
    set.ForwardCount = std::int32_t(names.size());
    // Sized up front because records are assigned by index, while the paths are appended in the
    // same loop.
    set.ForwardData.resize(std::size_t(names.size()));
    set.ForwardFile.reserve(names.size());
    const QDir dir(folder);
    QStringList unreadable;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names[i]);
        set.ForwardFile << path;
        instrument::MeasFileContent content = instrument::readMeasFile(path, instrument::MeasVariant::Received);
        if (content.error != instrument::MeasReadError::None)
            unreadable << names[i];
        if (content.needsLayoutB)
            set.ForwardLayoutA = false;
        set.ForwardData[std::size_t(i)] = std::move(content.record);
    }
    // One mark more than there are records: three files give four zeros, an empty folder gives
    // one.
    set.ForwardSel.assign(std::size_t(set.ForwardCount) + 1, 0);
    set.ForwardCur = -1;
    return unreadable;
}

} // namespace received
