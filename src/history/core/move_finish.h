#pragma once
// Finishing a move into a history from its journal, at the
// move's end or in a load after a kill. The disk decides: an
// entry whose history file holds the bytes the move wrote is
// in; its received file, if unchanged, is deleted. Others
// stay received, their history namesakes untouched. Each
// step can rerun after a kill with the same result.
#include "history/core/move_fault.h"
#include "history/core/move_journal.h"

#include <QString>
#include <vector>

namespace history {

class MoveFinish {
public:
    MoveFinish(const QString& historyFolder, MoveJournal journal);

    // 0 deletes received files of moved entries (a failure
    //   keeps the entry for a later load);
    // 1 writes the last moved entry's date line (a failure is
    //   not retried: the old date stays);
    // 2 writes the memory: old ticks, moved files unticked
    //   (read now if the move could not; skipped if nothing
    //   was restored; a failure keeps the whole journal for a
    //   later load);
    // 3 removes or trims the journal and unpoints received
    //   folders no remaining entry names.
    static constexpr int StepCount = 4;
    void run(int k);

    // What the steps run so far could not do.
    const UnfinishedMove& unfinished() const { return unfinished_; }

private:
    void deleteReceived();
    void writeDate();
    void writeTicks();
    void close();
    // Unsettled entries found in the history.
    template <typename Visit> void forUnsettled(Visit visit) const;

    QString folder_;
    MoveJournal journal_;
    std::vector<bool> inHistory_;
    std::vector<bool> left_; // in the history, but its unchanged received file remains
    bool ticksWritten_ = true;
    UnfinishedMove unfinished_;
};

// Takes up `historyFolder`'s journal, if any; what fails
// stays for the next load, and is returned to tell.
UnfinishedMove finishMove(const QString& historyFolder);
// The same for each history the pointer names; one whose
// journal names no file here is dropped from the pointer.
UnfinishedMove finishMovesFrom(const QString& receivedFolder);

} // namespace history
