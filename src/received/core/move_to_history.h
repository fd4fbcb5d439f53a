#pragma once
// Moving the ticked received measurements into a construction history: each is written there in
// the history layout and its received file deleted, then the history's "MeasData.csv" takes the
// date of the last one moved. Domain code: no widget header.
#include "history/core/move_fault.h"
#include "received/core/received_set.h"
#include "text/core/text_table.h"

#include <QString>
#include <QStringList>

namespace received {

// The most files a history folder may hold after a move.
inline constexpr int MaxFilesPerHistory = 800;

// The files directly in `folder`, hidden ones included; sub-folders are not counted.
int filesInFolder(const QString& folder);
// Whether `ticked` more files would take the folder past MaxFilesPerHistory.
bool moveWouldOverfill(const QString& historyFolder, int ticked);

struct MoveOutcome {
    int moved = 0;
    QString moveDate;       // field Date of the last record moved
    QStringList passedOver; // file names of ticked records whose file had vanished
    QStringList unreadable; // file names of ticked records whose file could not be read: left where they are
    // The file whose write or delete failed, the move's own journal or pointer among them, and
    // why: the move stopped there. No path when nothing failed.
    history::MoveFault failed;
    // What the finish of this move, or of an earlier one it took up, left undone.
    history::UnfinishedMove unfinished;
};

// Moves the ticked records in list order, by the steps of MoveSteps (move_steps.h), after
// finishing a move into this history that a kill stopped. Each is written under its received
// file's own name (a history file of that name is replaced) and that file is then deleted. A
// record whose file is gone is passed over, and so is one whose file could not be read, which
// stays where it is. The first write or delete that fails stops the move, its record left only
// in the received folder. When at least one record was moved, the history's date line is
// rewritten (history::writeMoveDate) and the moved files' names are dropped from the received
// folder's point names (point_names.h). The history's selection memory is rewritten for the files
// it now holds: each keeps its tick, the moved ones come in unticked (nothing is written when the
// memory restored nothing before). The moved records' fill factors may be computed on writing;
// the set is otherwise unchanged: the caller reloads it.
MoveOutcome moveTicked(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts);

} // namespace received
