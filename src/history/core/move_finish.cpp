/*
 * Completes a journalled move: finishMove reads the journal and runs the four steps in order, and
 * finishMovesFrom does so for each history a received folder points to. The constructor settles by
 * hash which entries are in the history, and the steps work from that answer. The first step marks
 * received files that would not go, which the date step and the close read; the close also waits
 * on the ticks step.
 */
#include "history/core/move_finish.h"

#include "history/core/history_folder.h"
#include "platform/files/entry_steps.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace history {

namespace {

// An absent file has no hash, which equals no stored one, so a rerun passes over a received file
// that an earlier run deleted.
bool asRead(const MoveEntry& entry) { return fileHash(entry.receivedPath) == entry.receivedHash; }

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// One that won't change is left to a later load, and told.
void unpoint(const QString& receivedFolder, const QString& historyFolder, UnfinishedMove& unfinished)
{
    if (const platform::files::FileResult unpointed = unpointHistory(receivedFolder, historyFolder); !unpointed)
        unfinished.add({{MoveFault::of(movePointerPath(receivedFolder), unpointed)}, {}});
}

} // namespace

// left_ takes its size from journal_, since the parameter is moved from by then; journal_ must
// stay declared before it.
MoveFinish::MoveFinish(const QString& historyFolder, MoveJournal journal)
    : folder_(historyFolder), journal_(std::move(journal)), left_(journal_.entries.size(), false)
{
    for (const MoveEntry& entry : journal_.entries)
        inHistory_.push_back(fileHash(QDir(folder_).filePath(entry.name())) == entry.historyHash);
}

template <typename Visit> void MoveFinish::forUnsettled(Visit visit) const
{
    // Settled entries come back only to have their received file deleted, so ticks set since then
    // are not cleared again.
    for (std::size_t i = 0; i < journal_.entries.size(); ++i)
        if (!journal_.entries[i].settled && inHistory_[i])
            visit(i);
}

void MoveFinish::run(int k)
{
    switch (k) {
    case 0: return deleteReceived();
    case 1: return writeDate();
    case 2: return writeTicks();
    case 3: return close();
    }
}

void MoveFinish::deleteReceived()
{
    for (std::size_t i = 0; i < journal_.entries.size(); ++i) {
        const MoveEntry& entry = journal_.entries[i];
        // Changed since: another measurement, so it stays.
        if (!inHistory_[i] || !asRead(entry))
            continue;
        const platform::files::FileResult removed = platform::files::removeFile(entry.receivedPath);
        left_[i] = !removed;
        if (left_[i])
            unfinished_.retried.push_back(MoveFault::of(entry.receivedPath, removed));
    }
}

void MoveFinish::writeDate()
{
    QString date;
    bool moved = false;
    forUnsettled([&](std::size_t i) {
        // An entry whose received file remains gives no date; of the rest, the last in journal
        // order wins.
        if (!left_[i]) {
            moved = true;
            date = journal_.entries[i].date;
        }
    });
    if (!moved)
        return;
    const TotalsWritten written = writeMoveDate(folder_, date);
    if (written.kind != TotalsWrite::Written)
        unfinished_.dateLine = MoveFault::ofDateLine(totalsFilePath(folder_), written);
}

void MoveFinish::writeTicks()
{
    bool changed = false;
    forUnsettled([&](std::size_t) { changed = true; });
    if (!changed)
        return;
    if (journal_.ticksToRead) {
        // The names are those listed before the move, which the stored lines still follow; today's
        // listing would pair them wrongly.
        StoredTicks stored = readTicksOf(folder_, *journal_.ticksToRead);
        ticksWritten_ = stored.blocked.ok();
        if (!ticksWritten_) {
            unfinished_.retried.push_back(MoveFault::of(selectionFilePath(folder_), stored.blocked));
            return;
        }
        journal_.ticks = std::move(stored.ticks);
    }
    if (!journal_.ticks)
        return;
    NamedSelection ticks = *journal_.ticks;
    // Comes in unticked, even replacing a ticked namesake.
    forUnsettled([&](std::size_t i) { ticks.byName.remove(journal_.entries[i].name()); });
    const platform::files::FileResult written = writeNamedSelection(folder_, ticks);
    ticksWritten_ = written.ok();
    if (!ticksWritten_)
        unfinished_.retried.push_back(MoveFault::of(selectionFilePath(folder_), written));
}

void MoveFinish::close()
{
    // The ticks are tried again by the next load.
    if (!ticksWritten_)
        return;
    // Only entries with a remaining received file go on, without ticks. Of three entries where the
    // second could not be deleted, the new journal holds the second alone, and only its folder
    // stays pointed to.
    MoveJournal rest;
    QSet<QString> receivedFolders, stillNamed;
    for (std::size_t i = 0; i < journal_.entries.size(); ++i) {
        const MoveEntry& entry = journal_.entries[i];
        receivedFolders.insert(folderOf(entry.receivedPath));
        if (!left_[i])
            continue;
        rest.entries.push_back(entry);
        rest.entries.back().settled = true;
        stillNamed.insert(folderOf(entry.receivedPath));
    }
    const QString journal = moveJournalPath(folder_);
    const platform::files::FileResult closed = rest.entries.empty() ? platform::files::removeFile(journal)
                                                                     : writeMoveJournal(folder_, rest);
    if (!closed) {
        unfinished_.retried.push_back(MoveFault::of(journal, closed));
        return;
    }
    // Pointers go after the journal: a kill in between leaves a pointer to a history with no
    // journal, which finishMovesFrom drops. The other way round, a journal could stand that no
    // received folder leads to.
    for (const QString& received : std::as_const(receivedFolders))
        if (!stillNamed.contains(received))
            unpoint(received, folder_, unfinished_);
}

UnfinishedMove finishMove(const QString& historyFolder)
{
    std::optional<MoveJournal> journal = readMoveJournal(historyFolder);
    if (!journal)
        return {};
    MoveFinish finish(historyFolder, std::move(*journal));
    for (int k = 0; k < MoveFinish::StepCount; ++k)
        finish.run(k);
    return finish.unfinished();
}

UnfinishedMove finishMovesFrom(const QString& receivedFolder)
{
    const QString folder = QDir(receivedFolder).absolutePath();
    UnfinishedMove unfinished;
    // The list is a copy, so rewriting the pointer file inside the loop does not disturb it.
    for (const QString& history : movePointer(receivedFolder)) {
        unfinished.add(finishMove(history));
        // Read again because the finish may have trimmed or removed it.
        const std::optional<MoveJournal> left = readMoveJournal(history);
        const bool namesThisFolder = left && std::any_of(left->entries.begin(), left->entries.end(), [&](const MoveEntry& e) {
            return folderOf(e.receivedPath) == folder;
        });
        if (!namesThisFolder)
            unpoint(receivedFolder, history, unfinished);
    }
    return unfinished;
}

} // namespace history
