#pragma once
// The steps of moving the ticked received measurements into a history. After a kill at any of
// them, the next load of the history or of the received list finishes the move from its journal
// (history/core/move_finish.h): every measurement in one place, every tick on its measurement.
//   1. the journal written into the history: its ticks by file name, and for each record its
//      received file, a digest of what that holds and one of what the history is to hold;
//   2. the history named in the pointer of the received folder;
//   then for each record, in list order,
//   3. its history file written whole under its received file's name, replacing one of that name;
//   4. its received file deleted;
//   and the steps of MoveFinish, which settle the journal.
// A step that fails stops the move, the outcome naming the file that refused it: when the journal
// or the pointer cannot be written, nothing is; when a record's write fails, it and the records
// after it stay received; when its delete fails, its history write is taken back first (the new
// file deleted, or the file it replaced put back byte for byte), so that it too is only received.
// MoveFinish's steps then run all the same.
// Domain code: no widget header.
#include "history/core/move_finish.h"
#include "platform/files/file_fault.h"
#include "received/core/move_to_history.h"

#include <QByteArray>
#include <optional>

namespace received {

class MoveSteps {
public:
    // Takes what it writes from the ticked records now: a record whose file is gone is passed
    // over, one whose file could not be read stays where it is (both named in the outcome).
    MoveSteps(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts);

    // None when nothing is to be moved.
    int count() const;
    // Runs step k, unless a failure before stopped the part it belongs to.
    void run(int k);

    const MoveOutcome& outcome() const { return outcome_; }
    // Whether MoveFinish's steps began.
    bool finishRan() const { return finish_.has_value(); }

private:
    struct Record {
        QString source;
        QString target;
        QByteArray bytes;
    };
    bool writeJournal();
    bool writePointer();
    void writeRecord(const Record& record);
    void deleteRecord(const Record& record, const QString& date);
    void fail(const QString& path, const platform::files::FileResult& cause);
    // Takes this move's entries out of the journal again.
    void takeBackJournal();

    QString folder_;
    std::vector<Record> records_;
    history::MoveJournal journal_;
    std::size_t firstNew_ = 0; // journal_.entries of this move start here
    bool stopped_ = false;        // nothing more runs
    bool recordsStopped_ = false; // only MoveFinish's steps run
    std::optional<QByteArray> replaced_; // the history file the record being moved replaced
    std::optional<history::MoveFinish> finish_;
    MoveOutcome outcome_;
};

} // namespace received
