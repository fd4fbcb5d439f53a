#pragma once
// A move's journal in the history, written before its first
// write and settled at the end, so a load after a kill
// finishes it (move_finish.h). Each received folder's pointer
// names the histories whose journals list its files. Paths
// are relative to the data folder, so copies finish in
// themselves; leading dots hide both from listings.
#include "history/core/selection_memory.h"
#include "platform/files/file_fault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace history {

struct MoveEntry {
    QString receivedPath;
    QByteArray receivedHash; // of the received file's bytes when the move began
    QByteArray historyHash;  // of the bytes the move writes for it into the history
    QString date;            // its field Date, for the history's date line
    // Ticks and date line done; its received file may remain.
    bool settled = false;
    QString name() const;
};

struct MoveJournal {
    // Ticks by name before; none if the memory restored none.
    std::optional<NamedSelection> ticks;
    // Else, when it stood but gave none (selection_memory.h,
    // StoredTicks::blocked), the names it lists: the finish
    // reads it by them once it can.
    std::optional<QStringList> ticksToRead;
    std::vector<MoveEntry> entries;
};

// Before the move's first write: the history's ticks, or the
// names to read them by later. Kept if `journal` has either.
void rememberTicks(MoveJournal& journal, const QString& historyFolder);

QByteArray contentHash(const QByteArray& bytes);
// nullopt when there is no readable file at `path`.
std::optional<QByteArray> fileHash(const QString& path);

QString moveJournalPath(const QString& historyFolder);
// nullopt if absent or unreadable as one.
std::optional<MoveJournal> readMoveJournal(const QString& historyFolder);
// Whole or not at all.
platform::files::FileResult writeMoveJournal(const QString& historyFolder, const MoveJournal& journal);

QString movePointerPath(const QString& receivedFolder);
QStringList movePointer(const QString& receivedFolder);
// The pointer file goes with its last entry.
platform::files::FileResult pointToHistory(const QString& receivedFolder, const QString& historyFolder);
platform::files::FileResult unpointHistory(const QString& receivedFolder, const QString& historyFolder);

} // namespace history
