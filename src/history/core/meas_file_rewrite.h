#pragma once
// Rewriting one measurement's file after its identity (date, time, measurement number,
// measuring-point name) was corrected in place: the file goes under the name the new identity
// gives and the old one is deleted, in steps after each of which a load finds every measurement
// once, with its own tick. Domain code: no widget header.
#include "instrument/core/meas_record.h"
#include "instrument/core/measurement_file.h"
#include "platform/files/file_fault.h"
#include "text/core/text_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace history {

enum class RewriteResult {
    Done,         // the file stands under its new path; the old path is gone when it differed
    Collision,    // another file already has the new name: nothing was written or deleted
    WriteFailed,  // the new file could not be written: nothing changed on disk
    DeleteFailed, // the old file could not be deleted: the new one was removed again, nothing changed
};

struct Rewrite {
    RewriteResult result = RewriteResult::WriteFailed;
    QString failedPath;         // WriteFailed: the path that could not be written; DeleteFailed: the old file
    int fault = 0;              // why the failed step failed, as platform/files/file_fault.h tells it
    QString backupFailed;       // Done, but the backup copy at this path could not be written (the rewrite stands)
};

// Something stands at `path`, a dangling link too (writing through it would create a file
// somewhere else): a rewrite to that new path is a Collision.
bool somethingAt(const QString& path);

// Writes `record` to `newPath` (through a temporary file and a rename) and, when `oldPath`
// differs and still exists, deletes it, by the steps of RenameSteps (given `folderFiles`);
// when one of them fails, the steps before it are taken back. With a `backupFolder`, the same
// bytes then go there under the new file name, the folder made with its parents when missing; a
// copy of that name is replaced. The record may take a computed fill factor on the way, as
// HistoryFileWrite gives it. Paths are compared exactly: on a disk that ignores letter case, a
// new name differing from the old one in case only counts as a collision, which keeps the file
// rather than deleting it.
Rewrite rewriteMeasFile(const QString& oldPath, const QString& newPath, instrument::MeasRecord& record,
                        const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                        const QString& backupFolder = {}, const QStringList* folderFiles = nullptr);

// The steps of moving a measurement's file to a new name in its folder. A kill after any of them
// leaves the folder as the history load reads it back: each measurement once, each tick of
// "CheckMemory.csv" on its own measurement (the load sets aside the second file of a
// measurement, history_load.h). Ticks go by position in name order, so the memory must always
// fit the files there are; the two files of the middle steps tell the load by their contents
// which of them the memory leaves out:
//   1. the new name made a second name of the old file (file_link.h): a copy the old file's
//      record names;
//   2. the memory written for both names, the measurement's tick on each;
//   3. the old name takes the new identity, replaced by a rename: each file now holds the record
//      naming the other;
//   4. the new name made a second name of the file the old name now holds: a copy the new file's
//      record names;
//   5. the memory written for the new name alone;
//   6. the old name deleted.
// Steps 1 and 4 write no bytes: the file they name again is whole on the disk already (step 3
// synced its own). Only replacing writes follow them, so a file two names share never changes
// under both. The memory steps 2 and 5 are left out when the folder's memory restores nothing,
// and when the new name leaves every tick where it was (it keeps its place, or passes only files
// ticked alike): the stored memory then fits the files after any step, whichever of the two the
// load keeps, and steps 4 and 6 become one, the old name renamed over the new. When the old file
// cannot be read, only the write under the new name and the delete remain. Each step can be
// taken back, in reverse order; the last is never taken back.
// The ticks are placed among `folderFiles`, the folder's measurement files as a caller that
// loaded it holds them (paths in any order), or else among those listMeasurementFiles lists,
// which reads the whole folder.
class RenameSteps {
public:
    RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes);
    // The old file is to hold `oldBytes` when the steps run (an earlier step writes them);
    // nullopt: it cannot be read.
    RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes,
                std::optional<QByteArray> oldBytes, const QStringList* folderFiles = nullptr);

    int count() const { return int(steps_.size()); }
    // When step k failed, what it would change stays as it was.
    platform::files::FileResult run(int k);
    // Takes back step k, which has run; false when that failed.
    bool undo(int k);
    // The file step k writes or deletes.
    QString pathOf(int k) const;
    bool deletes(int k) const;

private:
    enum class Step { ShareOld, MemoryForBoth, NewAtOld, ShareNew, MemoryForNew, WriteNew, DeleteOld, MoveOldOverNew };

    QString oldPath_;
    QString newPath_;
    QString folder_;
    QByteArray newBytes_;
    std::optional<QByteArray> oldBytes_;
    QByteArray storedMemory_;              // "CheckMemory.csv" as it was, for taking step 2 back
    std::vector<bool> memoryForBoth_;
    std::vector<bool> memoryForNew_;
    std::vector<Step> steps_;
};

// Runs the steps in turn; when one fails, takes back those before it, in reverse order, up to
// one whose undo fails, and names the failed one. Done when all ran.
template <class Steps>
Rewrite runRewriteSteps(Steps& steps)
{
    Rewrite rewrite;
    rewrite.result = RewriteResult::Done;
    for (int k = 0; k < steps.count(); ++k) {
        const platform::files::FileResult ran = steps.run(k);
        if (ran)
            continue;
        rewrite.fault = ran.number();
        for (int back = k - 1; back >= 0 && steps.undo(back); --back) {
        }
        rewrite.result = steps.deletes(k) ? RewriteResult::DeleteFailed : RewriteResult::WriteFailed;
        rewrite.failedPath = steps.pathOf(k);
        break;
    }
    return rewrite;
}

// The copy of a rewritten file at `copyPath` in a backup folder, the folder made with its
// parents when missing; a copy there is replaced. False when it could not be written.
bool writeBackupCopy(const QString& copyPath, const QByteArray& bytes);

// The backup folder of a commit at `now`: <saveFolder>/BACKUP_DATA/yyyyMMdd_HHmmss
QString commitBackupFolder(const QString& saveFolder, const QDateTime& now);

} // namespace history
