#pragma once
// Moving ticked received measurements into a history.
#include "history/core/move_fault.h"
#include "received/core/received_set.h"
#include "text/core/text_table.h"

#include <QString>
#include <QStringList>

namespace received {

// The most files a history folder may hold after a move.
inline constexpr int MaxFilesPerHistory = 800;

// Hidden files count; sub-folders and their files do not.
int filesInFolder(const QString& folder);
bool moveWouldOverfill(const QString& historyFolder, int ticked);

struct MoveOutcome {
    int moved = 0;
    QString moveDate;       // field Date of the last record moved
    QStringList passedOver; // file names of ticked records whose file had vanished
    QStringList unreadable; // file names of ticked unreadable files, left in place
    // What stopped the move, and why; no path when nothing did.
    history::MoveFault failed;
    // Left undone by this or an earlier move's finish.
    history::UnfinishedMove unfinished;
};

// Finishes a killed move into this history first. When any record
// moved, "MeasData.csv" takes the last one's date and the point names
// drop the moved files. The selection memory (if any) keeps each
// tick; moved files come in unticked. Only computed fill factors
// and names stored since the load change `set`: the caller
// reloads it.
MoveOutcome moveTicked(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts);

} // namespace received
