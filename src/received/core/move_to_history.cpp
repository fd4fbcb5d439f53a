#include "received/core/move_to_history.h"

#include "history/core/selection_memory.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/file_fault.h"
#include "received/core/point_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace received {

int filesInFolder(const QString& folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System); it.hasNext(); it.next())
        ++count;
    return count;
}

bool moveWouldOverfill(const QString& historyFolder, int ticked)
{
    return qint64(filesInFolder(historyFolder)) + ticked > MaxFilesPerHistory;
}

MoveOutcome moveTicked(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts)
{
    MoveOutcome outcome;
    QString receivedFolder;
    // The history's selection memory goes by position: the move shifts it.
    std::optional<history::NamedSelection> selection = history::readNamedSelection(historyFolder);
    bool historyChanged = false;
    for (int i = 0; i < set.ForwardCount; ++i) {
        if (!set.ticked(i))
            continue;
        // The record goes under the name it was loaded from, whatever its fields say.
        const QString& source = set.ForwardFile[i];
        const QFileInfo sourceInfo(source);
        if (!sourceInfo.isFile()) {
            outcome.passedOver << sourceInfo.fileName();
            continue;
        }
        // Its empty record would take the place of what the file holds.
        if (set.readFailed[std::size_t(i)]) {
            outcome.unreadable << sourceInfo.fileName();
            continue;
        }
        const QString target = historyFolder + u'/' + sourceInfo.fileName();
        instrument::MeasRecord& record = set.ForwardData[std::size_t(i)];
        if (!instrument::HistoryFileWrite(target, record, {instrument::MeasVariant::History}, texts)) {
            outcome.failedFault = platform::files::lastFaultNumber();
            outcome.failed = target;
            break;
        }
        historyChanged = true;
        if (selection)
            selection->byName.remove(sourceInfo.fileName()); // comes in unticked, even in place of a file
        if (!QFile::remove(source)) {
            outcome.failedFault = platform::files::lastFaultNumber();
            outcome.failed = source;
            break;
        }
        ++outcome.moved;
        outcome.moveDate = record[instrument::MeasRecord::Date];
        receivedFolder = sourceInfo.absolutePath();
    }
    if (outcome.moved > 0) {
        outcome.dateLine = history::writeMoveDate(historyFolder, outcome.moveDate);
        if (outcome.dateLine == history::TotalsWrite::WriteFailed)
            outcome.dateLineFault = platform::files::lastFaultNumber();
        // The history files hold the names now. Silent: an entry left behind names a file that
        // is gone, and goes at the next write.
        dropVanishedPointNames(receivedFolder);
    }
    // Also when only the delete of the received file failed: the history holds its copy. Silent:
    // a lost memory only drops ticks.
    if (selection && historyChanged)
        history::writeNamedSelection(historyFolder, *selection);
    return outcome;
}

} // namespace received
