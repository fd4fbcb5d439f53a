/*
 * Prepares the ticked measurements in the constructor, which only reads the disk, and then moves
 * them one numbered step at a time. Step 0 writes the journal and step 1 the pointer; each record
 * then takes a write and a delete step, and MoveFinish's steps close the move. A failure in the
 * first two steps stops everything, while a failure at a record stops only the records. The
 * journal entries and records_ run in parallel, which ties each delete to its date.
 */
#include "received/core/move_steps.h"

#include "instrument/core/measurement_file.h"
#include "platform/files/entry_steps.h"
#include "platform/files/text_file.h"
#include "platform/files/whole_read.h"
#include "received/core/point_names.h"

#include <QDir>
#include <QFileInfo>

namespace received {

namespace {

// As a load would read it now: the names file's entry over the
// file's own. Another program may have named it since the list
// loaded; a damaged names file leaves the name loaded.
void takeStoredName(instrument::MeasRecord& record, const QString& fileName, const QByteArray& held,
                    const PointNamesRead& stored)
{
    using R = instrument::MeasRecord;
    if (stored.damaged)
        return;
    const auto named = stored.names.find(fileName);
    record[R::Position] = named != stored.names.end()
                              ? named->second
                              : instrument::parseMeasFile(held, instrument::MeasVariant::Received).record[R::Position];
}

} // namespace

MoveSteps::MoveSteps(ReceivedSet& set, const QString& historyFolder, const text::TextTable& texts)
    : folder_(historyFolder)
{
    // The names file is read once, from the first listed file's folder, and serves all the
    // records.
    const PointNamesRead stored =
        set.ForwardCount > 0 ? readPointNamesFile(QFileInfo(set.ForwardFile[0]).absolutePath()) : PointNamesRead{};
    for (int i = 0; i < set.ForwardCount; ++i) {
        if (!set.ticked(i))
            continue;
        // Moved under its loaded name, whatever its fields say.
        const QString& source = set.ForwardFile[i];
        const QFileInfo sourceInfo(source);
        if (!sourceInfo.isFile()) {
            outcome_.passedOver << sourceInfo.fileName();
            continue;
        }
        // Its empty record would replace what the file holds.
        std::optional<QByteArray> held;
        if (!set.readFailed[std::size_t(i)])
            held = platform::files::readWhole(source, instrument::MaxMeasFileBytes);
        // Catches both a file that failed when the list was loaded and one that cannot be read
        // now.
        if (!held) {
            outcome_.unreadable << sourceInfo.fileName();
            continue;
        }
        instrument::MeasRecord& record = set.ForwardData[std::size_t(i)];
        // Before the bytes: the journal keeps their hash.
        takeStoredName(record, sourceInfo.fileName(), *held, stored);
        Record moved{sourceInfo.absoluteFilePath(), QDir(historyFolder).filePath(sourceInfo.fileName()),
                     instrument::measFileBytes(record, {instrument::MeasVariant::History}, texts)};
        // Pushed together with the record below, so ours stay in the same order: entry firstNew_ +
        // j belongs to records_[j]. The two hashes cover the received bytes and the bytes to be
        // written to the history.
        journal_.entries.push_back({moved.source, history::contentHash(*held), history::contentHash(moved.bytes),
                                    record[instrument::MeasRecord::Date]});
        records_.push_back(std::move(moved));
    }
}

int MoveSteps::count() const
{
    // With 3 records this is 2 + 6 plus MoveFinish's steps. With none it is 0, so not even the
    // journal is written.
    return records_.empty() ? 0 : 2 + 2 * int(records_.size()) + history::MoveFinish::StepCount;
}

void MoveSteps::run(int k)
{
    if (stopped_)
        return;
    if (k == 0) {
        stopped_ = !writeJournal();
        return;
    }
    if (k == 1) {
        stopped_ = !writePointer();
        return;
    }
    const int recordSteps = 2 * int(records_.size());
    // With 3 records recordSteps is 6: k = 5 gives offset 3, so j = 1 and, being odd, the delete
    // of record 1. k = 8 is MoveFinish's step 0.
    if (k - 2 < recordSteps) {
        // Skips the remaining records but lets MoveFinish run for those already moved.
        if (recordsStopped_)
            return;
        const std::size_t j = std::size_t(k - 2) / 2;
        if ((k - 2) % 2 == 0)
            writeRecord(records_[j]);
        else
            deleteRecord(records_[j], journal_.entries[firstNew_ + j].date);
        return;
    }
    // Made only now, when journal_ holds the earlier entries as well. A move stopped at step 0 or
    // 1 never gets here, which is what finishRan() reports.
    if (!finish_)
        finish_.emplace(folder_, journal_);
    const int step = k - 2 - recordSteps;
    finish_->run(step);
    outcome_.unfinished = finish_->unfinished();
}

void MoveSteps::fail(const QString& path, const platform::files::FileResult& cause)
{
    // Each caller then sets off a stop flag, so a move records at most one failure.
    outcome_.failed = history::MoveFault::of(path, cause);
}

bool MoveSteps::writeJournal()
{
    // What an earlier move could not settle stays in it.
    std::vector<history::MoveEntry> ours = std::move(journal_.entries);
    journal_ = history::readMoveJournal(folder_).value_or(history::MoveJournal{});
    history::rememberTicks(journal_, folder_);
    // If 2 entries were left over, this move's start at index 2, and takeBackJournal can cut back
    // to exactly those 2.
    firstNew_ = journal_.entries.size();
    journal_.entries.insert(journal_.entries.end(), ours.begin(), ours.end());
    const platform::files::FileResult written = history::writeMoveJournal(folder_, journal_);
    if (!written)
        fail(history::moveJournalPath(folder_), written);
    return written.ok();
}

bool MoveSteps::writePointer()
{
    const QString received = QFileInfo(records_.front().source).absolutePath();
    const platform::files::FileResult pointed = history::pointToHistory(received, folder_);
    if (pointed)
        return true;
    // No record has been touched yet, so dropping this move's journal entries is enough to take it
    // back.
    fail(history::movePointerPath(received), pointed);
    takeBackJournal();
    return false;
}

void MoveSteps::takeBackJournal()
{
    journal_.entries.resize(firstNew_);
    const QString path = history::moveJournalPath(folder_);
    // With nothing left over from earlier moves the journal file is removed rather than written
    // empty.
    const platform::files::FileResult taken =
        journal_.entries.empty() ? platform::files::removeFile(path) : history::writeMoveJournal(folder_, journal_);
    // Else a later load drops them, as none reached the history.
    if (!taken)
        outcome_.unfinished.retried.push_back(history::MoveFault::of(path, taken));
}

void MoveSteps::writeRecord(const Record& record)
{
    const QFileInfo target(record.target);
    // Cleared for each record; otherwise a failed delete could put an earlier record's bytes into
    // this target.
    replaced_.reset();
    // exists() follows links and is false for a dangling one, so links are tested separately.
    // Reading such a link fails, which stops the records instead of writing over it.
    if (target.exists() || target.isSymLink()) {
        // Kept to be put back should the received file not go.
        platform::files::Fallible<QByteArray> read = platform::files::readWhole(record.target);
        if (!read) {
            fail(record.target, read.result());
            recordsStopped_ = true;
            return;
        }
        replaced_ = std::move(*read);
    }
    const platform::files::FileResult written = platform::files::writeBytesAtomically(record.target, record.bytes);
    if (!written) {
        fail(record.target, written);
        recordsStopped_ = true;
    }
}

void MoveSteps::deleteRecord(const Record& record, const QString& date)
{
    // Runs only when this record's history write succeeded, since a failed write sets
    // recordsStopped_.
    const platform::files::FileResult removed = platform::files::removeFile(record.source);
    if (removed) {
        ++outcome_.moved;
        outcome_.moveDate = date;
        return;
    }
    fail(record.source, removed);
    recordsStopped_ = true;
    // If this fails too, the journal keeps both and a later load
    // deletes the received file.
    if (replaced_)
        (void)platform::files::writeBytesAtomically(record.target, *replaced_);
    else
        (void)platform::files::removeFile(record.target);
}

} // namespace received
