#pragma once
// Finishing a move of received measurements into a history from its journal (move_journal.h),
// by the same steps whether the move runs to its end or a load after a kill takes it up. What
// the disk shows decides: an entry whose history file holds the bytes the move wrote for it is
// in the history, and its received file, while still as the move read it, is deleted; any other
// entry stays received, and the history file of its name stays as it is. Each step may be run
// again from the start after a kill: it gives the same files. Domain code: no widget header.
#include "history/core/move_fault.h"
#include "history/core/move_journal.h"

#include <QString>
#include <vector>

namespace history {

class MoveFinish {
public:
    MoveFinish(const QString& historyFolder, MoveJournal journal);

    // 0 deletes the received files of the entries in the history (one that cannot be deleted
    //   stays, its entry with it, for a later load to try again);
    // 1 writes the history's date line: the date of the last entry moved (one that cannot be
    //   written is not tried again: the line keeps the date it had);
    // 2 writes its selection memory: each file its tick from before the move, those moved in
    //   unticked (left alone when the memory restored nothing before the move; when it cannot be
    //   written, the whole journal stays for a later load to try again);
    // 3 removes the journal, or keeps what is left of it, and drops the history from the
    //   pointers of the received folders that no entry left names.
    static constexpr int StepCount = 4;
    void run(int k);

    // What the steps run so far could not do.
    const UnfinishedMove& unfinished() const { return unfinished_; }

private:
    void deleteReceived();
    void writeDate();
    void writeTicks();
    void close();
    // Entries whose history side this finish still has to account for.
    template <typename Visit> void forUnsettled(Visit visit) const;

    QString folder_;
    MoveJournal journal_;
    std::vector<bool> inHistory_;
    std::vector<bool> left_; // in the history, and its received file, as read, is still there
    bool ticksWritten_ = true;
    UnfinishedMove unfinished_;
};

// Takes up the move whose journal `historyFolder` holds, if any. What cannot be done now stays
// in the journal for the next load; the caller tells what that is.
UnfinishedMove finishMove(const QString& historyFolder);
// The same for every history the pointer of `receivedFolder` names; a history no longer holding
// a journal that names a file of this folder is dropped from the pointer.
UnfinishedMove finishMovesFrom(const QString& receivedFolder);

} // namespace history
