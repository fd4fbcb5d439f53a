#pragma once
// Rewriting one measurement's file after its identity (date, time, measurement number,
// measuring-point name) was corrected in place: the file goes under the name the new identity
// gives and the old one is deleted, in an order that never loses or doubles a file. Domain
// code: no widget header.
#include "instrument/meas_record.h"
#include "instrument/measurement_file.h"
#include "text/text_table.h"

#include <QDateTime>
#include <QString>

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
    bool folderMissing = false; // WriteFailed because the target folder does not exist
    QString backupFailed;       // Done, but the backup copy at this path could not be written (the rewrite stands)
};

// Writes `record` to `newPath` (through a temporary file and a rename) and, when `oldPath`
// differs and still exists, deletes it. With a `backupFolder`, the same bytes then go there
// under the new file name, the folder made with its parents when missing; a copy of that name
// is replaced. The record may take a computed fill factor on the way, as writeMeasFile gives it.
// Paths are compared exactly: on a disk that ignores letter case, a new name differing from the
// old one in case only counts as a collision, which keeps the file rather than deleting it.
Rewrite rewriteMeasFile(const QString& oldPath, const QString& newPath, instrument::MeasRecord& record,
                        const instrument::MeasWriteOptions& options, const text::TextTable& texts,
                        const QString& backupFolder = {});

// The backup folder of a commit at `now`: <saveFolder>/BACKUP_DATA/yyyyMMdd_HHmmss
QString commitBackupFolder(const QString& saveFolder, const QDateTime& now);

} // namespace history
