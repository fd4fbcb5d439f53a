#pragma once
// The journal of a move of received measurements into a history folder. It is written there
// before the first write into the history and settled at the end, so that a load after a kill
// finishes the move (move_finish.h). Each received folder of the move keeps a pointer file naming
// the histories whose journals list its files: loading either side finds the journal. Both name
// paths relative to the data folder, so a copied data folder finishes its moves in itself. Both are
// the program's own files; their leading dot keeps them out of every listing and pattern.
// Domain code: no widget header.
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
    // The history's ticks and date line account for it; only its received file may remain.
    bool settled = false;
    QString name() const;
};

struct MoveJournal {
    // The history's ticks by name before the move; none when its memory restored nothing.
    std::optional<NamedSelection> ticks;
    std::vector<MoveEntry> entries;
};

QByteArray contentHash(const QByteArray& bytes);
// nullopt when there is no readable file at `path`.
std::optional<QByteArray> fileHash(const QString& path);

QString moveJournalPath(const QString& historyFolder);
// nullopt when there is none, or it cannot be read as one.
std::optional<MoveJournal> readMoveJournal(const QString& historyFolder);
// Whole or not at all.
platform::files::FileResult writeMoveJournal(const QString& historyFolder, const MoveJournal& journal);

QString movePointerPath(const QString& receivedFolder);
QStringList movePointer(const QString& receivedFolder);
// Adds or drops `historyFolder` in the pointer of `receivedFolder`; the file goes with its last
// entry.
platform::files::FileResult pointToHistory(const QString& receivedFolder, const QString& historyFolder);
platform::files::FileResult unpointHistory(const QString& receivedFolder, const QString& historyFolder);

} // namespace history
