#pragma once
// Rewriting a file after an in-place identity edit, in
// steps after each of which a load finds every measurement
// once, with its own tick.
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
    DeleteFailed, // old file not deleted: the new one removed again, nothing changed
};

struct Rewrite {
    RewriteResult result = RewriteResult::WriteFailed;
    QString failedPath;         // WriteFailed: the path not written; DeleteFailed: the old file
    int fault = 0;              // why the failed step failed (platform/files/file_fault.h)
    QString backupFailed;       // Done, but the backup copy here failed (the rewrite stands)
};

// Anything at `path`, a dangling link too (writing through it
// would create a file elsewhere): a Collision.
bool somethingAt(const QString& path);

// Writes `newPath`, deleting a differing `oldPath` by
// RenameSteps; a failed step takes back the earlier ones.
// `backupFolder` gets the same bytes under the new name.
// The record may gain a computed fill factor (HistoryFileWrite).
// Paths compare exactly: a case-only rename on a case-blind
// disk is a Collision, which keeps the file.
Rewrite rewriteMeasFile(const QString& oldPath, const QString& newPath, instrument::MeasRecord& record,
                        const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                        const QString& backupFolder = {}, const QStringList* folderFiles = nullptr);

// Moving a file to a new name in its folder. After a kill at
// any step, the load reads each measurement once, each
// "CheckMemory.csv" tick on its own (it sets a second file
// aside). Ticks go by place in name order, so the memory must
// fit the files there; in the middle steps the two files'
// contents tell the load which one the memory leaves out:
//   1. new name linked to the old file (file_link.h);
//   2. memory written for both names, the tick on each;
//   3. old name replaced by the new identity: each file now
//      holds the record naming the other;
//   4. new name linked to the file now at the old name;
//   5. memory written for the new name alone;
//   6. old name deleted.
// Steps 1 and 4 write no bytes (step 3 synced its file) and
// only replacing writes follow: a file two names share never
// changes under both. Steps 2 and 5 are dropped when the
// memory restores nothing or no tick moves (same place, or
// passing only files ticked alike: the stored memory fits every
// step); then 4 and 6 become one rename of old over new. An
// unreadable old file: write new, delete old. Steps undo in
// reverse; the last never does.
// Ticks are placed among `folderFiles` (a loading caller's
// paths), else among listMeasurementFiles'.
class RenameSteps {
public:
    RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes);
    // `oldBytes`: what the old file holds when the steps run (an
    // earlier step writes them); nullopt: unreadable.
    RenameSteps(const QString& oldPath, const QString& newPath, QByteArray newBytes,
                std::optional<QByteArray> oldBytes, const QStringList* folderFiles = nullptr);

    int count() const { return int(steps_.size()); }
    // A failed step changes nothing.
    platform::files::FileResult run(int k);
    // Undoes step k, which ran; false on failure.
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
    QByteArray storedMemory_;              // "CheckMemory.csv" as it was, to undo step 2
    std::vector<bool> memoryForBoth_;
    std::vector<bool> memoryForNew_;
    std::vector<Step> steps_;
};

// Runs the steps; on a failure undoes the earlier ones in
// reverse until an undo fails, and names the failed step.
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

// Missing folders are made, an old copy replaced.
bool writeBackupCopy(const QString& copyPath, const QByteArray& bytes);

// <saveFolder>/BACKUP_DATA/yyyyMMdd_HHmmss
QString commitBackupFolder(const QString& saveFolder, const QDateTime& now);

} // namespace history
