#pragma once
// Moving ticked received measurements into a history, as steps.
// Journal, pointer, per record its history file and received-file
// delete, then MoveFinish. After a kill the next load finishes the
// move from the journal: each measurement in one place, each tick
// on it. A failed delete undoes its history write: only received.
#include "history/core/move_finish.h"
#include "platform/files/file_fault.h"
#include "received/core/move_to_history.h"

#include <QByteArray>
#include <optional>

namespace received {

class MoveSteps {
public:
    // Vanished or unreadable files stay out, named in the outcome.
    // Names go as the names file holds them now.
    MoveSteps(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts);

    // 0 when nothing is to be moved.
    int count() const;
    // Skipped when an earlier failure stopped its part.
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
    // Drops this move's entries from the journal.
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
